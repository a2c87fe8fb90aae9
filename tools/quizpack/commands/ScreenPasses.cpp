#include "ScreenPasses.h"

#include "EventDispatch.h"
#include "ToolError.h"
#include "Translate.h"
#include "Unit1.h"

#include <array>

namespace {
void RaiseReports(const ScreenPass& Pass)
{
    const ProgramText report = Pass.FirstReport();
    if (!report.Empty())
        throw ToolError(Tr("the program cannot read the quiz: {1}", Utf8FromProgramText(report)));
}

TPixelBuffer Picture(ScreenPass& Pass)
{
    TPixelBuffer picture = Pass.Window().FormPeer().Render();
    if (picture.Pixels.empty())
        throw ToolError(Tr("cannot draw the window into a picture"));
    return picture;
}

int32_t RightAnswer(ScreenPass& Pass) { return Pass.Window().State().CorrectAnswer(); }

// Clicks strip Index and presses the button, as a student does.
void Answer(ScreenPass& Pass, int32_t Index)
{
    if (Index < 1 || Index > AnswersPerQuestion)
        throw ToolError(Tr("a question has no answer marked \"+\" to score against"));
    TLabel* strip = Pass.Window().AnswerLabel(Index);
    DispatchEvent([strip] { strip->OnClick(strip); });
    Pass.Window().BitBtn1->Click();
    Pass.Settle();
    RaiseReports(Pass);
}

// Answers every question, the first RightCount of them right.
void AnswerAll(ScreenPass& Pass, int RightCount)
{
    for (int q = 1; q <= QuestionsPerQuiz; ++q) {
        const int32_t right = RightAnswer(Pass);
        Answer(Pass, q <= RightCount ? right : right % AnswersPerQuestion + 1);
    }
}

std::unique_ptr<ScreenPass> StartPass(const std::function<std::unique_ptr<ScreenPass>()>& NewPass)
{
    std::unique_ptr<ScreenPass> pass = NewPass();
    RaiseReports(*pass);
    pass->Settle();
    return pass;
}
}

WindowScreens TakeScreenPasses(const std::function<std::unique_ptr<ScreenPass>()>& NewPass)
{
    WindowScreens screens;
    {
        const auto pass = StartPass(NewPass);
        for (auto& question : screens.Questions) {
            question.Picture = Picture(*pass);
            question.RightAnswer = RightAnswer(*pass);
            Answer(*pass, question.RightAnswer);
        }
        screens.Results[0] = Picture(*pass);
    }
    const std::array<int, 2> rightCounts { 5, 0 };
    for (size_t i = 0; i < rightCounts.size(); ++i) {
        const auto pass = StartPass(NewPass);
        AnswerAll(*pass, rightCounts[i]);
        screens.Results[i + 1] = Picture(*pass);
    }
    return screens;
}
