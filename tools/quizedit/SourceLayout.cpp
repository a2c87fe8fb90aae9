/*
 * Remembers how a quiz source was written and writes the quiz back in the same way. LayoutOfSource
 * finds the encoding, mark and line ends, and for a complete plain source also keeps the encoded
 * lines and the quiz as read from them. SourceBytesOf compares the present quiz with that reading
 * and replaces only the lines that differ; a layout without lines is written out whole. When
 * Windows-1251 cannot hold a character it gives nothing, and FirstCharacterOutsideWindows1251 and
 * AsUtf8 serve to name the character and to change the layout.
 */
#include "SourceLayout.h"

#include "DocumentSource.h"
#include "QuizConstants.h"
#include "QuizSource.h"
#include "UnicodeText.h"
#include "Windows1251.h"

namespace {
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

std::string SystemLineEnd()
{
#ifdef _WIN32
    return "\r\n";
#else
    return "\n";
#endif
}

// UTF-8 Text in Layout's encoding; nothing when Windows-1251 has no place for a character.
std::optional<std::string> Encoded(std::string_view Text, const SourceLayout& Layout)
{
    std::string bytes;
    switch (Layout.Encoding) {
    case SourceEncoding::Utf8:
        return std::string(Text);
    case SourceEncoding::Utf16:
        for (const char16_t unit : Utf16FromUtf8(Text)) {
            const auto high = static_cast<char>(unit >> 8);
            const auto low = static_cast<char>(unit & 0xFF);
            // "A" is 00 41 in big-endian order and 41 00 in little-endian.
            bytes += Layout.BigEndian ? high : low;
            bytes += Layout.BigEndian ? low : high;
        }
        return bytes;
    case SourceEncoding::Windows1251:
        for (const char32_t character : CharactersFromUtf8(Text)) {
            const auto byte = Windows1251::Encode(character);
            if (!byte)
                return std::nullopt;
            bytes += static_cast<char>(*byte);
        }
        return bytes;
    }
    return bytes;
}

// Body's lines, split after each LF of its encoding, as SplitSourceLines splits the text.
std::vector<SourceLayout::Line> SplitEncodedLines(std::string_view Body, const SourceLayout& Layout)
{
    // Both line-end characters exist in all three encodings, so these results always hold a value.
    const std::string lf = *Encoded("\n", Layout);
    const std::string cr = *Encoded("\r", Layout);
    const size_t unit = lf.size();
    std::vector<SourceLayout::Line> lines;
    size_t start = 0;
    // Moves by whole units, since a UTF-16 line feed could otherwise be found across two
    // characters: U+0A05 U+0100 in little-endian order is 05 0A 00 01, with 0A 00 in the middle.
    for (size_t at = 0; at + unit <= Body.size(); at += unit) {
        if (Body.substr(at, unit) != lf)
            continue;
        size_t end = at;
        // The CR must lie within this line, which also keeps at - unit from going below zero. For
        // "a\r\n" the LF is at 2 and end becomes 1: content "a", line end "\r\n".
        if (at >= start + unit && Body.substr(at - unit, unit) == cr)
            end = at - unit;
        lines.push_back({ std::string(Body.substr(start, end - start)),
            std::string(Body.substr(end, at + unit - end)) });
        start = at + unit;
    }
    // Text after the last LF is a line with an empty End; a body that ends in LF gets no extra
    // empty line.
    if (start < Body.size())
        lines.push_back({ std::string(Body.substr(start)), {} });
    return lines;
}

// Whether Line, in Layout's encoding, holds U+FEFF.
bool HoldsInvisible(std::string_view Line, const SourceLayout& Layout)
{
    // Windows-1251 has no place for U+FEFF, so for that encoding the answer is no.
    const std::string invisible = Encoded("\uFEFF", Layout).value_or(std::string());
    if (invisible.empty())
        return false;
    for (size_t at = 0; at + invisible.size() <= Line.size();
         at += Layout.Encoding == SourceEncoding::Utf16 ? 2 : 1)
        if (Line.substr(at, invisible.size()) == invisible)
            return true;
    return false;
}

// The character a plain source's answer line starts with, as the program takes its marker.
std::string MarkerOf(const std::string& Line)
{
    // Four bytes are the most one UTF-8 character takes.
    const Utf8Decoded first = DecodeUtf8(Line.substr(0, 4));
    // When nothing decodes, the first byte serves as the marker; an empty line has none.
    if (first.Characters.empty())
        return Line.substr(0, Line.empty() ? 0 : 1);
    std::string marker;
    AppendUtf8(marker, first.Characters[0]);
    return marker;
}
}

SourceLayout NewSourceLayout()
{
    SourceLayout layout;
    layout.ByteOrderMark = Utf8Bom;
    layout.LineEnd = SystemLineEnd();
    return layout;
}

SourceLayout LayoutOfSource(std::string_view Bytes, QuizFileKind Kind)
{
    SourceLayout layout = NewSourceLayout();
    if (Kind == QuizFileKind::Packed)
        return layout;
    const SourceText source = DecodeSource(Bytes);
    layout.Encoding = source.Encoding;
    // A file that had no mark must not gain the one NewSourceLayout sets.
    layout.ByteOrderMark.clear();
    if (source.Encoding == SourceEncoding::Utf16) {
        layout.BigEndian = Bytes.starts_with("\xFE\xFF");
        layout.ByteOrderMark = Bytes.substr(0, 2);
    } else if (source.Encoding == SourceEncoding::Utf8 && Bytes.starts_with(Utf8Bom)) {
        layout.ByteOrderMark = Utf8Bom;
    }
    // The mark is left out of the lines because SourceBytesOf writes it before them.
    std::vector<SourceLayout::Line> lines
        = SplitEncodedLines(Bytes.substr(layout.ByteOrderMark.size()), layout);
    for (const SourceLayout::Line& line : lines)
        if (!line.End.empty()) {
            // The first line that has an end decides for the whole layout, and a file with none
            // keeps the system's. An encoded LF takes one byte, or two in UTF-16, so a longer end
            // is CR LF.
            layout.LineEnd = line.End.size() == Encoded("\n", layout)->size() ? "\n" : "\r\n";
            break;
        }
    if (Kind != QuizFileKind::Plain)
        return layout;
    const std::vector<SourceLine> read = SplitSourceLines(source.Utf8);
    const PlainQuiz plain = ReadPlainSource(read);
    // The encoded lines and the decoded ones are matched by index below, so their counts must
    // agree. Lines is still empty here, and saving then writes the whole source anew.
    if (read.size() != lines.size() || plain.Lines.size() != size_t(QuizLines))
        return layout;
    // A line that held an invisible character is kept as it was read, without it.
    if (source.DroppedInvisible)
        for (size_t i = 0; i < lines.size(); ++i)
            if (HoldsInvisible(lines[i].Content, layout))
                lines[i].Content = *Encoded(read[i].Text, layout);
    std::vector<std::string> texts;
    for (const SourceLine& line : plain.Lines) {
        // Line counts from 1, the index into Lines from 0.
        layout.QuizLines.push_back(size_t(line.Line - 1));
        texts.push_back(line.Text);
    }
    layout.Lines = std::move(lines);
    // Built through QuizDocument, so that SourceBytesOf compares two quizzes of the same making.
    layout.Read = QuizDocument(QuizOfLines(texts), {}, QuizFileKind::Plain).Quiz();
    layout.ReadLines = std::move(texts);
    return layout;
}

std::optional<std::string> SourceBytesOf(const DocumentQuiz& Quiz, const SourceLayout& Layout)
{
    std::string bytes = Layout.ByteOrderMark;
    if (Layout.Lines.empty()) {
        // PlainSourceOf's own mark is cut off, since bytes already starts with the layout's mark,
        // if it has one.
        const std::string plain = PlainSourceOf(Quiz).substr(Utf8Bom.size());
        std::string text;
        for (const char c : plain)
            text += c == '\n' ? Layout.LineEnd : std::string(1, c);
        const auto encoded = Encoded(text, Layout);
        if (!encoded)
            return std::nullopt;
        return bytes + *encoded;
    }
    // Changes are made in a copy; the layout keeps describing the file as it was read.
    std::vector<SourceLayout::Line> lines = Layout.Lines;
    const auto rewrite = [&](size_t QuizLine, const std::string& Text) {
        const auto encoded = Encoded(Text, Layout);
        if (encoded)
            lines[Layout.QuizLines[QuizLine]].Content = *encoded;
        return encoded.has_value();
    };
    // Read is indexed along with Quiz, so Quiz may not have more questions than were read.
    for (size_t q = 0; q < Quiz.size(); ++q) {
        const DocumentQuestion& now = Quiz[q];
        const DocumentQuestion& then = Layout.Read[q];
        const size_t first = q * size_t(BlockLines);
        if (now.Text != then.Text && !rewrite(first, now.Text))
            return std::nullopt;
        for (int a = 1; a <= AnswersPerQuestion; ++a) {
            const auto index = size_t(a - 1);
            const bool marked = now.Marked == a;
            // Moving the mark changes two lines, the old right answer and the new one, even when
            // neither text changed.
            if (now.Answers[index] == then.Answers[index] && marked == (then.Marked == a))
                continue;
            // The line's own marker stays unless it must say otherwise now.
            const std::string kept = MarkerOf(Layout.ReadLines[first + size_t(a)]);
            // If the mark moves from "+Rome" to "-Paris", they become "-Rome" and "+Paris". An
            // unmarked line that started with another character, such as "*", keeps it when
            // reworded.
            std::string line = marked         ? std::string(1, '+')
                : kept.empty() || kept == "+" ? std::string(1, '-')
                                              : kept;
            line += now.Answers[index];
            if (!rewrite(first + size_t(a), line))
                return std::nullopt;
        }
    }
    for (const SourceLayout::Line& line : lines)
        bytes += line.Content + line.End;
    return bytes;
}

std::string FirstCharacterOutsideWindows1251(const DocumentQuiz& Quiz)
{
    const auto outside = [](const std::string& Text) {
        std::string character;
        for (const char32_t c : CharactersFromUtf8(Text))
            if (!Windows1251::Encode(c)) {
                AppendUtf8(character, c);
                break;
            }
        return character;
    };
    for (const DocumentQuestion& question : Quiz) {
        std::string found = outside(question.Text);
        // The question's text comes first, then the answers in order; once something is found the
        // rest are passed over.
        for (const std::string& answer : question.Answers)
            if (found.empty())
                found = outside(answer);
        if (!found.empty())
            return found;
    }
    return {};
}

SourceLayout AsUtf8(SourceLayout Layout)
{
    if (Layout.Encoding != SourceEncoding::Windows1251)
        return Layout;
    Layout.Encoding = SourceEncoding::Utf8;
    Layout.ByteOrderMark = Utf8Bom;
    // Only the contents need decoding: CR and LF are the same bytes in both encodings, and
    // ReadLines and Read are UTF-8 already.
    for (SourceLayout::Line& line : Layout.Lines)
        line.Content = DecodeSource(line.Content, SourceEncoding::Windows1251).Utf8;
    return Layout;
}
