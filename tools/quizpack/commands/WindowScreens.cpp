#include "WindowScreens.h"

#include "EventDispatch.h"
#include "QuizProgram.h"
#include "TApplication.h"
#include "TextCodec.h"
#include "ToolError.h"
#include "Translate.h"
#include "Unit1.h"
#include "Utf8Text.h"

#include <memory>
#include <vector>

namespace {
// The program's Windows-1251 report as the tool's UTF-8.
std::string Utf8FromProgramText(const std::string& Text)
{
    std::string utf8;
    for (const char16_t unit : DecodeProgramText(Text))
        AppendUtf8(utf8, unit);
    return utf8;
}

// One run of the program: its application object and its window, made as the program makes them,
// with its error reports kept instead of shown in a box.
class WindowPass {
public:
    WindowPass(const std::string& QuizBytes, const PreviewWindowSystem& System)
        : m_System(System)
        , m_Application(std::make_unique<TApplication>())
    {
        m_Application->ErrorReport = [this](const std::string&, const std::string& Message) {
            m_Reports.push_back(Utf8FromProgramText(Message));
        };
        CreateQuizWindow(QuizFileSource::Bytes(QuizBytes));
        RaiseReports();
        if (m_System.ShowsWindow)
            m_Application->ShowMainForm();
        m_System.PumpEvents();
    }

    ~WindowPass()
    {
        m_Application.reset();
        Form1 = nullptr;
        m_System.PumpEvents();
    }

    WindowPass(const WindowPass&) = delete;
    WindowPass& operator=(const WindowPass&) = delete;

    TPixelBuffer Picture() const
    {
        TPixelBuffer picture = Form1->FormPeer().Render();
        if (picture.Pixels.empty())
            throw ToolError(Tr("cannot draw the window into a picture"));
        return picture;
    }
    int32_t RightAnswer() const { return Form1->State().CorrectAnswer(); }

    // Clicks strip Index and presses the button, as a student does.
    void Answer(int32_t Index)
    {
        if (Index < 1 || Index > AnswersPerQuestion)
            throw ToolError(Tr("a question has no answer marked \"+\" to score against"));
        TLabel* strip = Form1->AnswerLabel(Index);
        DispatchEvent([strip] { strip->OnClick(strip); });
        Form1->BitBtn1->Click();
        m_System.PumpEvents();
        RaiseReports();
    }

    // Answers every question, the first RightCount of them right.
    void AnswerAll(int RightCount)
    {
        for (int q = 1; q <= QuestionsPerQuiz; ++q)
            Answer(q <= RightCount ? RightAnswer() : RightAnswer() % AnswersPerQuestion + 1);
    }

private:
    void RaiseReports() const
    {
        if (!m_Reports.empty())
            throw ToolError(Tr("the program cannot read the quiz: {1}", m_Reports.front()));
    }

    const PreviewWindowSystem& m_System;
    std::unique_ptr<TApplication> m_Application;
    std::vector<std::string> m_Reports;
};

WindowScreens TakePasses(const std::string& QuizBytes, const PreviewWindowSystem& System)
{
    WindowScreens screens;
    {
        WindowPass pass(QuizBytes, System);
        for (auto& question : screens.Questions) {
            question.Picture = pass.Picture();
            question.RightAnswer = pass.RightAnswer();
            pass.Answer(question.RightAnswer);
        }
        screens.Results[0] = pass.Picture();
    }
    const std::array<int, 2> rightCounts { 5, 0 };
    for (size_t i = 0; i < rightCounts.size(); ++i) {
        WindowPass pass(QuizBytes, System);
        pass.AnswerAll(rightCounts[i]);
        screens.Results[i + 1] = pass.Picture();
    }
    return screens;
}
}

WindowScreens TakeWindowScreens(
    const std::string& QuizBytes, IFormsBackend& Backend, const PreviewWindowSystem& System)
{
    InstallFormsBackend(&Backend);
    struct Uninstall {
        ~Uninstall() { InstallFormsBackend(nullptr); }
    } uninstall;
    return TakePasses(QuizBytes, System);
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
