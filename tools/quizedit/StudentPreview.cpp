#include "StudentPreview.h"

#include "EventDispatch.h"
#include "HostedStudentWindow.h"
#include "Unit1.h"

namespace {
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
    HostedStudentWindow hosted(PackedBytes);
    TForm1* const window = &hosted.Window();
    for (int question = 1; question < Number && hosted.FirstReport().empty(); ++question)
        GoOn(*window);
    screen.Report = hosted.FirstReport();
    if (screen.Report.empty())
        screen.RightAnswer = window->State().CorrectAnswer();
    screen.Picture = window->FormPeer().Render();
    return screen;
}
