/*
 * Converts between plain lines and the bytes of a packed quiz. Both directions hand one keyPos,
 * starting at 1, to the line coder for line after line, so lines must be handled in file order and
 * from the first. Reading also looks for damage, but still descrambles every line and returns the
 * problem beside them.
 */
#include "PackedQuiz.h"

#include "EInOutError.h"
#include "LineScrambler.h"
#include "TextFile.h"
#include "ToolError.h"
#include "Translate.h"

#include <algorithm>
#include <cstdio>

std::string PackLines(const std::vector<std::string>& Lines)
{
    std::string packed;
    int32_t keyPos = 1;
    for (const std::string& line : Lines) {
        packed += EncodeLine(line, keyPos);
        packed += "\r\n";
    }
    return packed;
}

// Text after the last line feed counts as a line: "a\r\nb" gives 2, "a\r\n" gives 1 and no bytes
// give 0.
size_t CountPackedLines(std::string_view Bytes)
{
    const auto ends = static_cast<size_t>(std::count(Bytes.begin(), Bytes.end(), '\n'));
    const size_t last = Bytes.rfind('\n');
    const bool tail = last == std::string_view::npos ? !Bytes.empty() : last + 1 < Bytes.size();
    return ends + (tail ? 1 : 0);
}

namespace {
std::optional<QuizProblem> FindDamage(std::string_view Bytes)
{
    int line = 1;
    int column = 1;
    for (size_t i = 0; i < Bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(Bytes[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
            continue;
        }
        const bool lineEnd = byte == '\r' && i + 1 < Bytes.size() && Bytes[i + 1] == '\n';
        if (byte < 32 && !lineEnd) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X", byte);
            return QuizProblem { line, column,
                Tr("the byte {1} is in no packed quiz file; the file was damaged or is not a "
                   "packed quiz",
                    hex) };
        }
        if (!lineEnd)
            ++column;
    }
    return std::nullopt;
}
}

namespace {
// Every line of the open file, descrambled; Bytes tells how many there are.
PackedLines ReadPackedLines(TextFile& File, std::string_view Bytes)
{
    PackedLines packed { {}, FindDamage(Bytes) };
    const size_t count = CountPackedLines(Bytes);
    int32_t keyPos = 1;
    for (size_t i = 0; i < count; ++i)
        packed.Lines.push_back(DecodeLine(File.ReadLn(), keyPos));
    File.Close();
    return packed;
}
}

// Bytes must be the content of the file at Path: the lines are read from the file, but their
// number and the damage come from Bytes.
PackedLines ReadPackedFile(const std::string& Path, std::string_view Bytes)
{
    try {
        TextFile file;
        file.Reset(Path);
        return ReadPackedLines(file, Bytes);
    } catch (const EInOutError& error) {
        throw ToolError(Tr("cannot read {1}: {2}", Path, error.what()));
    }
}

PackedLines ReadPackedBytes(std::string_view Bytes)
{
    TextFile file;
    file.ResetFromBytes(std::string(Bytes));
    return ReadPackedLines(file, Bytes);
}
