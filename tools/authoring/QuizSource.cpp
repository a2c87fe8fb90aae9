/*
 * Takes quiz text between UTF-8 and the Windows-1251 lines of a quiz file. For a plain source,
 * SplitSourceLines numbers the lines, ReadPlainSource picks out those that form the questions, and
 * EncodeSourceLine turns each into bytes. Each SourceLine keeps its place in the source, so that
 * problems found later can point there. These steps record problems and carry on with what they
 * have, whereas DecodeQuizLines, the way back, throws at the first byte it cannot turn into text.
 */
#include "QuizSource.h"

#include "QuizConstants.h"
#include "QuotedText.h"
#include "ToolError.h"
#include "Translate.h"
#include "UnicodeText.h"
#include "Windows1251.h"

#include <cstdio>

namespace {
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string CodePoint(char32_t Character)
{
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(Character));
    return text;
}

std::string ControlCannotBeStored(char32_t Character)
{
    if (Character == U'\t')
        return Tr("a tab cannot be stored in a quiz file; write spaces instead");
    if (Character == U'\r')
        return Tr("a carriage return without a line feed cannot be stored in a quiz file");
    return Tr("the control character {1} cannot be stored in a quiz file", CodePoint(Character));
}

bool StartsWithMarker(const std::string& Text)
{
    return !Text.empty() && (Text[0] == '+' || Text[0] == '-');
}

bool IsBlank(const std::string& Text) { return Text.find_first_not_of(" \t") == std::string::npos; }
}

std::vector<SourceLine> SplitSourceLines(std::string_view Text)
{
    if (Text.starts_with(ByteOrderMark))
        Text.remove_prefix(ByteOrderMark.size());
    std::vector<SourceLine> lines;
    while (!Text.empty()) {
        const size_t end = Text.find('\n');
        std::string_view line = Text.substr(0, end);
        // A CR is part of the line end only before an LF. One at the very end of the text stays in
        // the line, and EncodeSourceLine reports it.
        if (end != std::string_view::npos && line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back({ {}, std::string(line), static_cast<int>(lines.size()) + 1, 1 });
        // A last line without LF must take all the remaining text: end is npos there, and end + 1
        // would wrap to 0, so the loop would never finish.
        Text.remove_prefix(end == std::string_view::npos ? Text.size() : end + 1);
    }
    return lines;
}

EncodedLine EncodeSourceLine(const SourceLine& Line)
{
    EncodedLine encoded { Line.Marker, std::nullopt, false };
    // Only the first fault of a line is kept. Index counts characters, not UTF-8 bytes, so the
    // fourth character of a text at column 1 is reported at column 4 even after Cyrillic letters.
    const auto fault = [&](size_t Index, const std::string& Message) {
        if (!encoded.Fault)
            encoded.Fault
                = QuizProblem { Line.Line, Line.Column + static_cast<int>(Index), Message };
    };
    const Utf8Decoded decoded = DecodeUtf8(Line.Text);
    for (size_t i = 0; i < decoded.Characters.size(); ++i) {
        const char32_t character = decoded.Characters[i];
        if (character < 32) {
            fault(i, ControlCannotBeStored(character));
            // The "?" keeps one byte for each character, so that columns found later in Bytes
            // still lead to the right place in the source.
            encoded.Bytes += '?';
            continue;
        }
        const auto byte = Windows1251::Encode(character);
        if (!byte) {
            std::string shown;
            AppendUtf8(shown, character);
            fault(i,
                Tr("{1} ({2}) has no place in Windows-1251, the code page of quiz files",
                    Quoted(shown), CodePoint(character)));
            encoded.Bytes += '?';
            continue;
        }
        encoded.Bytes += static_cast<char>(*byte);
    }
    // Set even when an earlier character already took the one Fault, since the caller must know
    // that the end of the line is missing.
    encoded.Cut = !decoded.Valid;
    if (!decoded.Valid)
        fault(decoded.Characters.size(),
            Tr("the text is not UTF-8 from here on; save the file as UTF-8"));
    return encoded;
}

PlainQuiz ReadPlainSource(const std::vector<SourceLine>& Lines)
{
    PlainQuiz quiz;
    size_t next = 0;
    for (int q = 1; q <= QuestionsPerQuiz; ++q) {
        const size_t blankFrom = next;
        while (next < Lines.size() && IsBlank(Lines[next].Text))
            ++next;
        // Blank lines before just four answer lines: the last is the question's own, empty. A
        // question that itself begins with "-" makes five such lines.
        size_t markedRun = 0;
        while (next + markedRun < Lines.size() && StartsWithMarker(Lines[next + markedRun].Text))
            ++markedRun;
        // After two blank lines and then "-a", "+b", "-c", "-d" the run is 4, so next goes back to
        // the second blank, which becomes the question line. Without a blank passed over, going
        // back would take a line of the question before again, or leave the list at its start.
        if (next > blankFrom && markedRun == size_t(AnswersPerQuestion))
            --next;
        for (int k = 0; k < BlockLines; ++k) {
            if (next == Lines.size()) {
                const int after = Lines.empty() ? 0 : Lines.back().Line;
                const std::string what = k == 0
                    ? TrN("the file ends after {1} question; a quiz has 8, each a question line "
                          "and 4 answer lines",
                        "the file ends after {1} questions; a quiz has 8, each a question line "
                        "and 4 answer lines",
                        q - 1, q - 1)
                    : TrN("the file ends inside question {1}, after {2} line of its 5 (a question "
                          "line and 4 answer lines)",
                        "the file ends inside question {1}, after {2} lines of its 5 (a question "
                        "line and 4 answer lines)",
                        k, q, k);
                quiz.Problems.push_back({ after + 1, 0, what });
                return quiz;
            }
            const SourceLine& line = Lines[next++];
            if (k > 0 && IsBlank(line.Text)) {
                quiz.Problems.push_back({ line.Line, 0,
                    Tr("a blank line inside question {1}, where its answer {2} should be: blank "
                       "lines may stand only between questions",
                        q, k) });
                quiz.BlankLinesInside.push_back(line.Line);
            }
            // A blank line is stored too: leaving it out would move every later line up by one,
            // and answer 3 would be read as answer 2.
            quiz.Lines.push_back(line);
        }
    }
    // Blank lines at the end are allowed, and of any text after them only the first line is
    // reported.
    while (next < Lines.size() && IsBlank(Lines[next].Text))
        ++next;
    if (next < Lines.size())
        quiz.Problems.push_back({ Lines[next].Line, 0,
            Tr("text after the eighth question, which the program would never read") });
    return quiz;
}

std::string DecodeQuizLines(const std::vector<std::string>& Lines, const std::string& FileName)
{
    std::string text;
    for (size_t n = 0; n < Lines.size(); ++n) {
        const std::string& line = Lines[n];
        for (size_t i = 0; i < line.size(); ++i) {
            const auto byte = static_cast<unsigned char>(line[i]);
            const auto character = Windows1251::Decode(byte);
            // Control characters are refused even though the code page has them: an LF inside a
            // line, for one, would split it in the text returned.
            if (!character || *character < 32) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "0x%02X", byte);
                throw ToolError(FileName, static_cast<int>(n) + 1, static_cast<int>(i) + 1,
                    Tr("the byte {1} stands for no character in Windows-1251", hex));
            }
            AppendUtf8(text, *character);
        }
        text += '\n';
    }
    return text;
}
