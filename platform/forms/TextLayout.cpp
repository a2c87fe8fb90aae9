/*
 * Turns a caption into positioned lines and measures the room it takes. LayOutText resolves the
 * accelerator marks if the rules ask for it, splits the text into ranges, by words or as one line,
 * then cuts, measures and places a line for each range. Heights and tops count in sub-pixels,
 * SubPixels to a pixel, while the box height comes in pixels. MeasureCaption runs the same layout
 * and rounds the height up to whole pixels.
 */
#include "TextLayout.h"

#include <algorithm>

TextLine ResolveAccelChars(const std::string& Text)
{
    TextLine line;
    line.Text.reserve(Text.size());
    for (size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] != '&') {
            line.Text += Text[i];
            continue;
        }
        // Steps over the mark to the character it applies to; a lone "&" at the very end is
        // dropped. "A&&B&C" becomes "A&BC" with position 3 underlined.
        if (++i == Text.size())
            break;
        if (Text[i] != '&')
            line.Underlined.push_back(line.Text.size());
        line.Text += Text[i];
    }
    return line;
}

namespace {
// The piece of Line from Begin to End, with its underlined positions.
TextLine Slice(const TextLine& Line, size_t Begin, size_t End)
{
    TextLine part { Line.Text.substr(Begin, End - Begin), {} };
    for (const size_t at : Line.Underlined) {
        if (at >= Begin && at < End)
            part.Underlined.push_back(at - Begin);
    }
    return part;
}

bool IsSpace(char Byte) { return Byte == ' '; }

// Breaks Shown between words: a line takes words while it fits in Width; the spaces where a
// line breaks belong to no line. A line end always breaks.
std::vector<std::pair<size_t, size_t>> BreakLines(
    const std::string& Shown, const TFont& Font, int Width, ITextMeasurer& Measurer)
{
    std::vector<std::pair<size_t, size_t>> lines;
    size_t paragraph = 0;
    // The test lets paragraph equal the size, so an empty text, or one that ends in a line end,
    // still gives an empty last line: "a\n" gives (0,1) and (2,2).
    while (paragraph <= Shown.size()) {
        size_t paragraphEnd = Shown.find('\n', paragraph);
        if (paragraphEnd == std::string::npos)
            paragraphEnd = Shown.size();
        size_t lineBegin = paragraph;
        size_t lineEnd = paragraph; // end of the last word that fitted
        size_t at = paragraph;
        while (at < paragraphEnd) {
            const size_t wordBegin = std::find_if_not(Shown.begin() + static_cast<long>(at),
                                         Shown.begin() + static_cast<long>(paragraphEnd), IsSpace)
                - Shown.begin();
            if (wordBegin == paragraphEnd)
                break;
            const size_t wordEnd = std::find_if(Shown.begin() + static_cast<long>(wordBegin),
                                       Shown.begin() + static_cast<long>(paragraphEnd), IsSpace)
                - Shown.begin();
            // The first word of a line is taken whatever its width, so a word wider than Width is
            // neither split nor preceded by an empty line.
            const bool first = lineEnd == lineBegin;
            if (!first
                && Measurer.TextWidth(Font, Shown.substr(lineBegin, wordEnd - lineBegin)) > Width) {
                lines.emplace_back(lineBegin, lineEnd);
                lineBegin = wordBegin;
            }
            lineEnd = wordEnd;
            at = wordEnd;
        }
        lines.emplace_back(lineBegin, lineEnd);
        paragraph = paragraphEnd + 1;
    }
    return lines;
}
}

TextBlock LayOutText(const std::string& Caption, const TFont& Font, const TextLayoutRules& Rules,
    TTextLayout Layout, int BoxWidth, int BoxHeight, ITextMeasurer& Measurer)
{
    TextBlock block;
    if (Caption.empty())
        return block;
    TextLine shown = Rules.ShowAccelChar ? ResolveAccelChars(Caption) : TextLine { Caption, {} };
    std::vector<std::pair<size_t, size_t>> pieces;
    if (Rules.WordWrap) {
        pieces = BreakLines(shown.Text, Font, BoxWidth, Measurer);
    } else {
        // One byte replaces one byte, so the underlined positions stay right.
        std::replace(shown.Text.begin(), shown.Text.end(), '\n', ' ');
        pieces.emplace_back(0, shown.Text.size());
    }
    block.LineHeight = Measurer.LineHeight(Font);
    const int spacing = Measurer.LineSpacing(Font);
    const auto count = static_cast<int>(pieces.size());
    block.Height = block.LineHeight + (count - 1) * spacing;
    int top = 0;
    // Text taller than the box gives a negative top: centred text then overhangs at both ends,
    // bottom-aligned text only above.
    if (Layout == tlCenter)
        top = (BoxHeight * SubPixels - block.Height) / 2;
    else if (Layout == tlBottom)
        top = BoxHeight * SubPixels - block.Height;
    for (const auto& [begin, end] : pieces) {
        TextBlock::Line line { Slice(shown, begin, end), top, 0 };
        line.Width = line.Text.Text.empty() ? 0 : Measurer.TextWidth(Font, line.Text.Text);
        block.Width = std::max(block.Width, line.Width);
        block.Lines.push_back(std::move(line));
        top += spacing;
    }
    return block;
}

TSize MeasureCaption(const std::string& Caption, const TFont& Font, const TextLayoutRules& Rules,
    int WrapWidth, ITextMeasurer& Measurer)
{
    const TextBlock block = LayOutText(Caption, Font, Rules, tlTop, WrapWidth, 0, Measurer);
    // An empty caption gives a block of height 0, yet it still measures one line high.
    const int height = std::max(block.Height, Measurer.LineHeight(Font));
    return { block.Width, (height + SubPixels - 1) / SubPixels };
}
