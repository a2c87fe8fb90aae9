#pragma once

#include <string>
#include <tuple>

// Something in a quiz that the program would treat otherwise than a teacher expects: the line of
// the file (1-based), the column when it is about one character (0 otherwise), and what happens.
struct QuizProblem {
    int Line = 0;
    int Column = 0;
    std::string Message;

    bool operator<(const QuizProblem& Other) const
    {
        return std::tie(Line, Column) < std::tie(Other.Line, Other.Column);
    }
};
