#pragma once

#include "QuizConstants.h"

#include <string>
#include <vector>

// Eight questions whose marked answer is Marks[i] (0: none); question n reads "Вопрос n" and its
// answer a reads "Ответ n.a", all in Windows-1251, for the window tests of every backend.
inline std::vector<std::string> MarkedQuizLines(const std::vector<int>& Marks)
{
    const std::string question = "\xC2\xEE\xEF\xF0\xEE\xF1 "; // "Вопрос "
    const std::string answer = "\xCE\xF2\xE2\xE5\xF2 "; // "Ответ "
    std::vector<std::string> lines;
    for (int n = 1; n <= QuestionsPerQuiz; ++n) {
        lines.push_back(question + std::to_string(n));
        const int marked = n <= int(Marks.size()) ? Marks[size_t(n - 1)] : 0;
        for (int a = 1; a <= AnswersPerQuestion; ++a)
            lines.push_back(
                (a == marked ? "+" : "-") + answer + std::to_string(n) + "." + std::to_string(a));
    }
    return lines;
}
