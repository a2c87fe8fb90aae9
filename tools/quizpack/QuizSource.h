#pragma once

#include "ToolError.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One line of a quiz as the teacher wrote it: UTF-8 text and the place in the source file where
// that text starts. Marker holds bytes the tool itself puts in front (the "+" or "-" of an Aiken
// option); a plain source carries its markers in Text.
struct SourceLine {
    std::string Marker;
    std::string Text;
    int Line = 0;
    int Column = 1;
};

// A line in the quiz file's Windows-1251 bytes; Fault tells why it cannot be stored, and then
// Bytes has "?" for the character at fault, or ends where the text stopped being UTF-8.
struct EncodedLine {
    std::string Bytes;
    std::optional<ToolError> Fault;
};

// The lines of UTF-8 text: a BOM at the start is dropped, LF and CR LF end a line, and a line end
// at the very end starts no further line.
std::vector<SourceLine> SplitSourceLines(std::string_view Text);

// The line in Windows-1251. A character below 32 (a tab too), one the code page cannot hold, or
// bytes that are not UTF-8 make a Fault naming FileName, the line and the column.
EncodedLine EncodeSourceLine(const SourceLine& Line, const std::string& FileName);

// The 40 lines of a quiz, encoded; raises the first Fault, and refuses a source that holds fewer
// than 40 lines or text after the 40th (the program would never read it).
std::vector<std::string> EncodeQuizSource(
    const std::vector<SourceLine>& Lines, const std::string& FileName);

// Windows-1251 lines back to UTF-8, each ended by LF; raises for a byte that stands for no
// character, naming FileName, the line and the column.
std::string DecodeQuizLines(const std::vector<std::string>& Lines, const std::string& FileName);
