#pragma once

#include "QuizProblem.h"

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
    std::optional<QuizProblem> Fault;
    bool Cut = false; // Bytes end where the text stopped being UTF-8
};

// The lines of UTF-8 text: a BOM at the start is dropped, LF and CR LF end a line, and a line end
// at the very end starts no further line.
std::vector<SourceLine> SplitSourceLines(std::string_view Text);

// The line in Windows-1251. A character below 32 (a tab too), one the code page cannot hold, or
// bytes that are not UTF-8 make a Fault at the line and column of the source.
EncodedLine EncodeSourceLine(const SourceLine& Line);

// A plain source read into the lines of the quiz file. Blank lines (empty or blanks only) before
// a question are passed over, but for the last when just four answer lines follow: that is the
// question's own, empty; one inside a question is taken as its line, as the program would, and
// reported. Problems also name a source that ends before eight questions are complete, and
// text after the eighth. Lines holds the lines of the questions there are (at most 40).
struct PlainQuiz {
    std::vector<SourceLine> Lines;
    std::vector<QuizProblem> Problems;
    std::vector<int> BlankLinesInside; // source lines that were blank inside a question
};
PlainQuiz ReadPlainSource(const std::vector<SourceLine>& Lines);

// Windows-1251 lines back to UTF-8, each ended by LF; raises ToolError for a byte that stands for
// no character, naming FileName, the line and the column.
std::string DecodeQuizLines(const std::vector<std::string>& Lines, const std::string& FileName);
