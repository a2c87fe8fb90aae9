#pragma once

#include <array>
#include <cstddef>
#include <string>

// The passes a preview takes through the window, whatever draws it: one answering every question
// right, which shows each question as the student first sees it and ends on the smiling face,
// then one with 5 right and one with none for the other two faces. Pass(QuizBytes) is a fresh
// window on the packed quiz with Picture(), RightAnswer(), Answer(Index) and AnswerAll(RightCount).
template <typename Pass, typename Screens> Screens TakePreviewPasses(const std::string& QuizBytes)
{
    Screens screens;
    {
        Pass pass(QuizBytes);
        for (auto& question : screens.Questions) {
            question.Picture = pass.Picture();
            question.RightAnswer = pass.RightAnswer();
            pass.Answer(question.RightAnswer);
        }
        screens.Results[0] = pass.Picture();
    }
    const std::array<int, 2> rightCounts { 5, 0 };
    for (size_t i = 0; i < rightCounts.size(); ++i) {
        Pass pass(QuizBytes);
        pass.AnswerAll(rightCounts[i]);
        screens.Results[i + 1] = pass.Picture();
    }
    return screens;
}
