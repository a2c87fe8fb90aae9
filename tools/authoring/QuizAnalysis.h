#pragma once

#include "PackedQuiz.h"
#include "QuizFileKind.h"
#include "QuizProblem.h"
#include "SourceText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where a line of the quiz file came from: its line in the file read (0 for a line that a short
// source lacks), and what to add to a column of the quiz line to get the column there.
struct LinePlace {
    int Line = 0;
    int ColumnShift = 0;
};

// A quiz file or source read and checked, everything but the fit in the window.
struct AnalysedQuiz {
    QuizFileKind Kind = QuizFileKind::Plain;
    // The quiz file's lines in Windows-1251, descrambled; a source gives exactly 40.
    std::vector<std::string> Lines;
    std::vector<LinePlace> Places; // one per line of Lines
    // Source lines whose one problem is told already: blank inside a question, or not UTF-8.
    std::vector<int> Reported;
    // At their places in the file read, sorted by line.
    std::vector<QuizProblem> Problems;
    // Said once, before the problems: how a source that is not UTF-8 was read.
    std::optional<std::string> Note;

    // Questions whose question line has text.
    int Questions() const;
    // Whether any problem changes the scores or breaks the file.
    bool Breaks() const;
};

// Reads Bytes, the content of FileName, as Kind and checks it. A source is decoded (Encoding,
// or as DecodeSource guesses); an Aiken bank of the wrong shape, or a packed file that cannot be
// read, raises ToolError.
AnalysedQuiz AnalyseQuiz(const std::string& FileName, std::string_view Bytes, QuizFileKind Kind,
    std::optional<SourceEncoding> Encoding = {});

// A packed file's lines, read already, checked as AnalyseQuiz checks a packed file.
AnalysedQuiz AnalysePackedLines(PackedLines Packed);

// Adds problems found on the quiz file's lines (line numbers and columns of Quiz.Lines) at their
// places in the file read, leaving out lines that have a problem of reading already and lines a
// short source lacks.
void AddQuizProblems(AnalysedQuiz& Quiz, const std::vector<QuizProblem>& AtQuizLines);
