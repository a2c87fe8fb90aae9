#include "TextLayout.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

TextLine ResolveAccelChars(const ProgramText& Caption)
{
    const std::string& text = Caption.Bytes();
    std::string shown;
    std::vector<size_t> underlined;
    shown.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            shown += text[i];
            continue;
        }
        if (++i == text.size())
            break;
        if (text[i] != '&')
            underlined.push_back(shown.size());
        shown += text[i];
    }
    return { ProgramText(std::move(shown)), std::move(underlined) };
}

ProgramText WithAccelPrefixes(const TextLine& Line)
{
    const std::string& text = Line.Text.Bytes();
    std::string marked;
    marked.reserve(text.size() + Line.Underlined.size() + 8);
    size_t next = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (next < Line.Underlined.size() && Line.Underlined[next] == i) {
            marked += '&';
            ++next;
        } else if (text[i] == '&') {
            marked += '&';
        }
        marked += text[i];
    }
    return ProgramText(std::move(marked));
}

namespace {
// The piece of Line from Begin to End, with its underlined positions.
TextLine Slice(const TextLine& Line, size_t Begin, size_t End)
{
    TextLine part { ProgramText(Line.Text.Bytes().substr(Begin, End - Begin)), {} };
    for (const size_t at : Line.Underlined) {
        if (at >= Begin && at < End)
            part.Underlined.push_back(at - Begin);
    }
    return part;
}

bool IsSpace(char Byte) { return Byte == ' '; }

bool IsDigit(char Byte) { return Byte >= '0' && Byte <= '9'; }

// The dashes of the Windows code pages, between which words may break as after a hyphen.
constexpr char EnDash = '\x96';
constexpr char EmDash = '\x97';

// A place where a line may end: the line keeps Text up to End, the next starts at Next.
struct BreakOpportunity {
    size_t End;
    size_t Next;
};

// Where the paragraph from Begin to End may be broken, in order, its end last: at a run of
// spaces (which belongs to neither line), after a hyphen inside a word that no digit follows,
// after a dash, and before an em dash that follows a word.
std::vector<BreakOpportunity> BreakOpportunities(const std::string& Text, size_t Begin, size_t End)
{
    std::vector<BreakOpportunity> breaks;
    size_t i = Begin;
    // Spaces that open the paragraph are part of its first line.
    while (i < End && IsSpace(Text[i]))
        ++i;
    for (; i < End; ++i) {
        const char c = Text[i];
        const bool afterWord = i > Begin && !IsSpace(Text[i - 1]);
        const bool beforeWord = i + 1 < End && !IsSpace(Text[i + 1]);
        if (IsSpace(c)) {
            size_t next = i;
            while (next < End && IsSpace(Text[next]))
                ++next;
            if (next < End)
                breaks.push_back({ i, next });
            i = next - 1;
        } else if (c == '-' && afterWord && beforeWord && !IsDigit(Text[i + 1])) {
            breaks.push_back({ i + 1, i + 1 });
        } else if ((c == EnDash || c == EmDash) && beforeWord) {
            if (c == EmDash && afterWord)
                breaks.push_back({ i, i });
            breaks.push_back({ i + 1, i + 1 });
        }
    }
    // Spaces that close the paragraph belong to no line.
    size_t last = End;
    while (last > Begin && IsSpace(Text[last - 1]))
        --last;
    breaks.push_back({ last, End });
    return breaks;
}

// Breaks Shown into lines: a line takes what fits in Width up to its last break opportunity; a
// piece that fits nowhere stands alone and is cut off. A line end always breaks.
std::vector<std::pair<size_t, size_t>> BreakLines(
    const std::string& Shown, const TFont& Font, int Width, ITextMeasurer& Measurer)
{
    std::vector<std::pair<size_t, size_t>> lines;
    size_t paragraph = 0;
    while (paragraph <= Shown.size()) {
        size_t paragraphEnd = Shown.find('\n', paragraph);
        if (paragraphEnd == std::string::npos)
            paragraphEnd = Shown.size();
        size_t lineBegin = paragraph;
        std::optional<BreakOpportunity> fitted;
        const std::vector<BreakOpportunity> breaks
            = BreakOpportunities(Shown, paragraph, paragraphEnd);
        for (const BreakOpportunity& at : breaks) {
            if (fitted && at.End > lineBegin
                && Measurer.TextWidth(
                       Font, ProgramText(Shown.substr(lineBegin, at.End - lineBegin)))
                    > Width) {
                lines.emplace_back(lineBegin, fitted->End);
                lineBegin = fitted->Next;
            }
            fitted = at;
        }
        lines.emplace_back(lineBegin, std::max(lineBegin, breaks.back().End));
        paragraph = paragraphEnd + 1;
    }
    return lines;
}
}

TextBlock LayOutText(const ProgramText& Caption, const TFont& Font, const TextLayoutRules& Rules,
    TTextLayout Layout, int BoxWidth, int BoxHeight, ITextMeasurer& Measurer)
{
    TextBlock block;
    if (Caption.Empty())
        return block;
    TextLine shown = Rules.ShowAccelChar ? ResolveAccelChars(Caption) : TextLine { Caption, {} };
    std::vector<std::pair<size_t, size_t>> pieces;
    if (Rules.WordWrap) {
        pieces = BreakLines(shown.Text.Bytes(), Font, BoxWidth, Measurer);
    } else {
        std::string oneLine = shown.Text.Bytes();
        std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
        shown.Text = ProgramText(std::move(oneLine));
        pieces.emplace_back(0, shown.Text.Size());
    }
    block.LineHeight = Measurer.LineHeight(Font);
    const int spacing = Measurer.LineSpacing(Font);
    const auto count = static_cast<int>(pieces.size());
    block.Height = block.LineHeight + (count - 1) * spacing;
    int top = 0;
    if (Layout == tlCenter)
        top = (BoxHeight * SubPixels - block.Height) / 2;
    else if (Layout == tlBottom)
        top = BoxHeight * SubPixels - block.Height;
    for (const auto& [begin, end] : pieces) {
        TextBlock::Line line { Slice(shown, begin, end), top, 0 };
        line.Width = line.Text.Text.Empty() ? 0 : Measurer.TextWidth(Font, line.Text.Text);
        block.Width = std::max(block.Width, line.Width);
        block.Lines.push_back(std::move(line));
        top += spacing;
    }
    return block;
}

TSize MeasureCaption(const ProgramText& Caption, const TFont& Font, const TextLayoutRules& Rules,
    int WrapWidth, ITextMeasurer& Measurer)
{
    const TextBlock block = LayOutText(Caption, Font, Rules, tlTop, WrapWidth, 0, Measurer);
    const int height = std::max(block.Height, Measurer.LineHeight(Font));
    return { block.Width, (height + SubPixels - 1) / SubPixels };
}
