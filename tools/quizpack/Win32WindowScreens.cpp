#include "Win32Preview.h"

#include "EventDispatch.h"
#include "PreviewPasses.h"
#include "QuizProgram.h"
#include "TApplication.h"
#include "ToolError.h"
#include "Translate.h"
#include "Unit1.h"
#include "Win32Backend.h"
#include "Win32Graphics.h"
#include "Win32Text.h"

#include <memory>

namespace {
void HandleMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// One run of the program: its application object and its window, made as the program makes them
// but never shown, with its error reports kept instead of shown in a box.
class WindowPass {
public:
    explicit WindowPass(const std::string& QuizBytes)
        : m_Application(std::make_unique<TApplication>())
    {
        m_Application->ErrorReport = [this](const std::string&, const std::string& Message) {
            // The program's reports are in the system's code page, as its error box shows them.
            m_Reports.push_back(Utf8FromWide(WideFromProgramText(Message)));
        };
        CreateQuizWindow(QuizFileSource::Bytes(QuizBytes));
        RaiseReports();
        HandleMessages();
    }

    ~WindowPass()
    {
        m_Application.reset();
        Form1 = nullptr;
        HandleMessages();
    }

    WindowPass(const WindowPass&) = delete;
    WindowPass& operator=(const WindowPass&) = delete;

    TPixelBuffer Picture() const { return Form1->FormPeer().Render(); }
    int32_t RightAnswer() const { return Form1->State().CorrectAnswer(); }

    // Clicks strip Index and presses the button, as a student does.
    void Answer(int32_t Index)
    {
        if (Index < 1 || Index > AnswersPerQuestion)
            throw ToolError(Tr("a question has no answer marked \"+\" to score against"));
        TLabel* strip = Form1->AnswerLabel(Index);
        DispatchEvent([strip] { strip->OnClick(strip); });
        TBitBtn* button = Form1->BitBtn1;
        DispatchEvent([button] { button->Click(); });
        HandleMessages();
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

    std::unique_ptr<TApplication> m_Application;
    std::vector<std::string> m_Reports;
};
}

Win32WindowScreens CaptureWin32WindowScreens(const std::string& QuizBytes)
{
    // Pixel sizes as the program itself keeps them on any screen.
    SetProcessDPIAware();
    Win32FormsBackend backend;
    InstallFormsBackend(&backend);
    struct Uninstall {
        ~Uninstall() { InstallFormsBackend(nullptr); }
    } uninstall;
    const auto screens = TakePreviewPasses<WindowPass, Win32WindowScreens>(QuizBytes);
    for (const auto& question : screens.Questions)
        if (question.Picture.Pixels.empty())
            throw ToolError(Tr("cannot draw the window into a picture"));
    return screens;
}
