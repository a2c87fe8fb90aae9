#pragma once

#include <string>
#include <tuple>

// Whether a problem stops pack: one that changes the scores or breaks the file does, one of
// looks only (a hidden "&", text cut off, an indented answer) is a warning.
enum class ProblemKind { Breaks, Looks };

// Something in a quiz that the program would treat otherwise than a teacher expects: the line of
// the file (1-based), the column when it is about one character (0 otherwise), and what happens.
struct QuizProblem {
    int Line = 0;
    int Column = 0;
    std::string Message;
    ProblemKind Kind = ProblemKind::Breaks;

    bool operator<(const QuizProblem& Other) const
    {
        return std::tie(Line, Column) < std::tie(Other.Line, Other.Column);
    }
};
