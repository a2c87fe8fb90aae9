#include "StudentPreview.h"

#include "EventDispatch.h"
#include "QuizFileSource.h"
#include "TApplication.h"
#include "Unit1.h"

#include <memory>
#include <utility>

namespace {
// The application's error report caught for as long as it lives.
class CaughtReports {
public:
    CaughtReports()
        : m_Saved(Application->ErrorReport)
    {
        Application->ErrorReport = [this](const std::string&, const std::string& Message) {
            if (m_First.empty())
                m_First = Message;
        };
    }
    ~CaughtReports() { Application->ErrorReport = m_Saved; }
    CaughtReports(const CaughtReports&) = delete;
    CaughtReports& operator=(const CaughtReports&) = delete;

    const std::string& First() const { return m_First; }

private:
    std::function<void(const std::string&, const std::string&)> m_Saved;
    std::string m_First;
};

// Chooses the first strip and presses the button, as a student going on does.
void GoOn(TForm1& Window)
{
    TLabel* strip = Window.AnswerLabel(1);
    if (strip == nullptr || !strip->OnClick)
        return;
    DispatchEvent([strip] { strip->OnClick(strip); });
    Window.BitBtn1->Click();
}
}

PreviewScreen ShowStudentQuestion(const std::string& PackedBytes, int Number)
{
    PreviewScreen screen;
    ShowStudentQuestion(PackedBytes, Number, screen);
    return screen;
}

void ShowStudentQuestion(const std::string& PackedBytes, int Number, PreviewScreen& Screen)
{
    CaughtReports reports;
    // Made as the application makes its forms, but owned here and never shown. The window's code
    // finds itself through Form1, as the program's one window: it is that while it is driven.
    auto window = std::make_unique<TForm1>(QuizFileSource::Bytes(PackedBytes));
    TForm1* const programWindow = Form1;
    Form1 = window.get();
    struct GiveBack {
        TForm1* Window;
        ~GiveBack() { Form1 = Window; }
    } giveBack { programWindow };
    DispatchEvent([&window] { window->LoadDescription(window->StoredDescription()); });
    window->DoCreate();
    for (int question = 1; question < Number && reports.First().empty(); ++question)
        GoOn(*window);
    Screen.Report = reports.First();
    Screen.RightAnswer = Screen.Report.empty() ? window->State().CorrectAnswer() : 0;
    window->FormPeer().RenderInto(Screen.Picture);
}
