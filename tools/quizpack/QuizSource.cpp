#include "QuizSource.h"

#include "QuizConstants.h"
#include "Utf8Text.h"
#include "Windows1251.h"

#include <cstdio>

namespace {
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr int QuizLines = QuestionsPerQuiz * (1 + AnswersPerQuestion);

std::string CodePoint(char32_t Character)
{
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(Character));
    return text;
}

std::string DescribeControl(char32_t Character)
{
    if (Character == U'\t')
        return "a tab";
    if (Character == U'\r')
        return "a carriage return without a line feed";
    return "the control character " + CodePoint(Character);
}
}

std::vector<SourceLine> SplitSourceLines(std::string_view Text)
{
    if (Text.starts_with(ByteOrderMark))
        Text.remove_prefix(ByteOrderMark.size());
    std::vector<SourceLine> lines;
    while (!Text.empty()) {
        const size_t end = Text.find('\n');
        std::string_view line = Text.substr(0, end);
        if (end != std::string_view::npos && line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back({ {}, std::string(line), static_cast<int>(lines.size()) + 1, 1 });
        Text.remove_prefix(end == std::string_view::npos ? Text.size() : end + 1);
    }
    return lines;
}

EncodedLine EncodeSourceLine(const SourceLine& Line, const std::string& FileName)
{
    EncodedLine encoded { Line.Marker, std::nullopt };
    const auto fault = [&](size_t Index, const std::string& Message) {
        if (!encoded.Fault)
            encoded.Fault.emplace(
                FileName, Line.Line, Line.Column + static_cast<int>(Index), Message);
    };
    const Utf8Decoded decoded = DecodeUtf8(Line.Text);
    for (size_t i = 0; i < decoded.Characters.size(); ++i) {
        const char32_t character = decoded.Characters[i];
        if (character < 32) {
            fault(i, DescribeControl(character) + " cannot be stored in a quiz file");
            encoded.Bytes += '?';
            continue;
        }
        const auto byte = Windows1251::Encode(character);
        if (!byte) {
            std::string shown;
            AppendUtf8(shown, character);
            fault(
                i, "\"" + shown + "\" (" + CodePoint(character) + ") has no place in Windows-1251");
            encoded.Bytes += '?';
            continue;
        }
        encoded.Bytes += static_cast<char>(*byte);
    }
    if (!decoded.Valid)
        fault(decoded.Characters.size(),
            "the text is not UTF-8 from here on; save the file as UTF-8");
    return encoded;
}

std::vector<std::string> EncodeQuizSource(
    const std::vector<SourceLine>& Lines, const std::string& FileName)
{
    const auto lineCount = static_cast<int>(Lines.size());
    if (lineCount < QuizLines) {
        const int last = lineCount == 0 ? 1 : Lines.back().Line;
        throw ToolError(FileName, last, 0,
            "the file ends after " + std::to_string(lineCount) + " lines; a quiz has "
                + std::to_string(QuizLines)
                + " (8 questions, each a question line and 4 answer lines)");
    }
    for (int i = QuizLines; i < lineCount; ++i)
        if (!Lines[size_t(i)].Text.empty())
            throw ToolError(FileName, Lines[size_t(i)].Line, 0,
                "text after line " + std::to_string(QuizLines)
                    + ", which the program would never read");
    std::vector<std::string> encoded;
    for (int i = 0; i < QuizLines; ++i) {
        EncodedLine line = EncodeSourceLine(Lines[size_t(i)], FileName);
        if (line.Fault)
            throw *line.Fault;
        encoded.push_back(std::move(line.Bytes));
    }
    return encoded;
}

std::string DecodeQuizLines(const std::vector<std::string>& Lines, const std::string& FileName)
{
    std::string text;
    for (size_t n = 0; n < Lines.size(); ++n) {
        const std::string& line = Lines[n];
        for (size_t i = 0; i < line.size(); ++i) {
            const auto byte = static_cast<unsigned char>(line[i]);
            const auto character = Windows1251::Decode(byte);
            if (!character || *character < 32) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "0x%02X", byte);
                throw ToolError(FileName, static_cast<int>(n) + 1, static_cast<int>(i) + 1,
                    std::string("the byte ") + hex + " stands for no character in Windows-1251");
            }
            AppendUtf8(text, *character);
        }
        text += '\n';
    }
    return text;
}
