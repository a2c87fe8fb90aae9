#include "WindowScreens.h"

#include "QuizProgram.h"
#include "ScreenPasses.h"
#include "TApplication.h"
#include "Unit1.h"

#include <memory>
#include <vector>

namespace {
// One run of the program: its application object and its window, made as the program makes them,
// with its error reports kept instead of shown in a box.
class WindowPass : public ScreenPass {
public:
    WindowPass(const std::string& QuizBytes, const PreviewWindowSystem& System)
        : m_System(System)
        , m_Application(std::make_unique<TApplication>())
    {
        m_Application->ErrorReport = [this](const std::string&, const ProgramText& Message) {
            if (m_FirstReport.Empty())
                m_FirstReport = Message;
        };
        CreateQuizWindow(QuizFileSource::Bytes(QuizBytes));
        if (m_FirstReport.Empty() && m_System.ShowsWindow)
            m_Application->ShowMainForm();
    }

    ~WindowPass() override
    {
        m_Application.reset();
        Form1 = nullptr;
        m_System.PumpEvents();
    }

    WindowPass(const WindowPass&) = delete;
    WindowPass& operator=(const WindowPass&) = delete;

    TForm1& Window() override { return *Form1; }
    void Settle() override { m_System.PumpEvents(); }
    ProgramText FirstReport() const override { return m_FirstReport; }

private:
    const PreviewWindowSystem& m_System;
    std::unique_ptr<TApplication> m_Application;
    ProgramText m_FirstReport;
};
}

WindowScreens TakeWindowScreens(
    const std::string& QuizBytes, IFormsBackend& Backend, const PreviewWindowSystem& System)
{
    InstallFormsBackend(&Backend);
    struct Uninstall {
        ~Uninstall() { InstallFormsBackend(nullptr); }
    } uninstall;
    return TakeScreenPasses(
        [&QuizBytes, &System] { return std::make_unique<WindowPass>(QuizBytes, System); });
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
