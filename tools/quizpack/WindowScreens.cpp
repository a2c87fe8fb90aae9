#include "WindowScreens.h"

#include "EventDispatch.h"
#include "PreviewPasses.h"
#include "QtBackend.h"
#include "QtBitBtnPeer.h"
#include "QtGraphics.h"
#include "QuizProgram.h"
#include "TApplication.h"
#include "ToolError.h"
#include "Translate.h"
#include "Unit1.h"

#include <QCoreApplication>
#include <memory>
#include <string>
#include <vector>

namespace {
// One run of the program: its application object and its window, made as the program makes them,
// with its error reports kept instead of shown in a box.
class WindowPass {
public:
    explicit WindowPass(const std::string& QuizBytes)
        : m_Application(std::make_unique<TApplication>())
    {
        m_Application->ErrorReport = [this](const std::string&, const std::string& Message) {
            m_Reports.push_back(DecodeText(Message));
        };
        CreateQuizWindow(QuizFileSource::Bytes(QuizBytes));
        RaiseReports();
        // Shown and active as the program's message loop leaves it: the palette follows both.
        m_Application->ShowMainForm();
        QCoreApplication::processEvents();
    }

    ~WindowPass()
    {
        m_Application.reset();
        Form1 = nullptr;
    }

    WindowPass(const WindowPass&) = delete;
    WindowPass& operator=(const WindowPass&) = delete;

    QImage Picture() const { return ToQImage(Form1->FormPeer().Render()); }
    int32_t RightAnswer() const { return Form1->State().CorrectAnswer(); }

    // Clicks strip Index and presses the button, as a student does.
    void Answer(int32_t Index)
    {
        if (Index < 1 || Index > AnswersPerQuestion)
            throw ToolError(Tr("a question has no answer marked \"+\" to score against"));
        TLabel* strip = Form1->AnswerLabel(Index);
        DispatchEvent([strip] { strip->OnClick(strip); });
        QtButtonOf(*Form1->BitBtn1).click();
        QCoreApplication::processEvents();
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
            throw ToolError(
                Tr("the program cannot read the quiz: {1}", m_Reports.front().toStdString()));
    }

    std::unique_ptr<TApplication> m_Application;
    std::vector<QString> m_Reports;
};
}

WindowScreens CaptureWindowScreens(const std::string& QuizBytes)
{
    UseClassicLook();
    QtFormsBackend backend;
    InstallFormsBackend(&backend);
    struct Uninstall {
        ~Uninstall() { InstallFormsBackend(nullptr); }
    } uninstall;
    return TakePreviewPasses<WindowPass, WindowScreens>(QuizBytes);
}
