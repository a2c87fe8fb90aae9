#include "WindowScreens.h"

#include "ScreenPasses.h"

#include <vector>

WindowScreens TakeWindowScreens(
    const std::string& QuizBytes, IFormsBackend& Backend, const PreviewWindowSystem& System)
{
    InstallFormsBackend(&Backend);
    struct Uninstall {
        ~Uninstall() { InstallFormsBackend(nullptr); }
    } uninstall;
    return TakeScreenPasses(QuizBytes, System);
}

std::vector<ScreenPage> PlanScreenPages(const WindowScreens& Screens, const std::string& QuizName)
{
    std::array<int32_t, QuestionsPerQuiz> rightAnswers {};
    for (size_t q = 0; q < Screens.Questions.size(); ++q)
        rightAnswers[q] = Screens.Questions[q].RightAnswer;
    std::vector<ScreenPage> pages;
    for (PreviewPagePlan& plan : PlanPreviewPages(rightAnswers, QuizName)) {
        const size_t n = pages.size();
        const TPixelBuffer& window = n < Screens.Questions.size()
            ? Screens.Questions[n].Picture
            : Screens.Results[n - Screens.Questions.size()];
        pages.push_back({ std::move(plan), window });
    }
    return pages;
}
