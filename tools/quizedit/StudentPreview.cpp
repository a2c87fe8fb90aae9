#include "StudentPreview.h"

#include "EventDispatch.h"
#include "Exception.h"
#include "HostedStudentWindow.h"
#include "QuizFileSource.h"
#include "QuizState.h"
#include "Unit1.h"

#include <optional>
#include <utility>
#include <vector>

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

// Made as the application makes its forms, but owned by the caller and never shown, and driven to
// question Number; Screen gets the window's report and right strip.
std::unique_ptr<TForm1> MakeWindowAt(
    const std::string& PackedBytes, int Number, PreviewScreen& Screen)
{
    CaughtReports reports;
    std::unique_ptr<TForm1> window = MakeStudentWindow(PackedBytes);
    const ActingAsForm1 acting(*window);
    for (int question = 1; question < Number && reports.First().Empty(); ++question)
        GoOn(*window);
    Screen.Report = reports.First();
    Screen.RightAnswer = Screen.Report.Empty() ? window->State().CorrectAnswer() : 0;
    return window;
}

// Question Number of the quiz read and reached as the window reads and reaches it (the first strip
// chosen on each question before), with the strip scored as right; nothing when the read fails.
struct ReachedQuestion {
    LoadedQuestion Loaded;
    int32_t RightAnswer = 0;
};
std::optional<ReachedQuestion> ReadQuestion(const std::string& PackedBytes, int Number)
{
    try {
        QuizState quiz(QuizFileSource::Bytes(PackedBytes));
        LoadedQuestion loaded = quiz.StartQuiz();
        for (int question = 1; question < Number; ++question) {
            quiz.SelectAnswer(1);
            quiz.ConfirmAnswer();
            loaded = quiz.NextQuestion();
        }
        return ReachedQuestion { std::move(loaded), quiz.CorrectAnswer() };
    } catch (const Exception&) {
        return std::nullopt;
    }
}

// How the window's controls that ShowQuestion sets look: the question's text, the four strips and
// the button, each with its box.
struct ControlLook {
    const TControl* Control;
    ProgramText Caption;
    TColor Color;
    bool Enabled;
    TRect Box;

    bool operator==(const ControlLook&) const = default;
};

std::vector<ControlLook> QuestionLooks(const TForm1& Window)
{
    std::vector<ControlLook> looks;
    const auto add = [&looks](const TControl& Control, const ProgramText& Caption, TColor Color) {
        looks.push_back({ &Control, Caption, Color, Control.Enabled(), Control.BoundsRect() });
    };
    add(*Window.Label1, Window.Label1->Caption(), Window.Label1->Color());
    for (int32_t strip = 1; strip <= AnswersPerQuestion; ++strip)
        add(*Window.AnswerLabel(strip), Window.AnswerLabel(strip)->Caption(),
            Window.AnswerLabel(strip)->Color());
    add(*Window.BitBtn1, Window.BitBtn1->Caption(), TColor {});
    return looks;
}

// The boxes, before and after, of the controls whose look changed.
std::vector<TRect> ChangedBoxes(
    const std::vector<ControlLook>& Before, const std::vector<ControlLook>& After)
{
    std::vector<TRect> boxes;
    for (size_t at = 0; at < Before.size(); ++at) {
        if (Before[at] == After[at])
            continue;
        boxes.push_back(Before[at].Box);
        boxes.push_back(After[at].Box);
    }
    return boxes;
}
}

PreviewScreen ShowStudentQuestion(const std::string& PackedBytes, int Number)
{
    PreviewScreen screen;
    const std::unique_ptr<TForm1> window = MakeWindowAt(PackedBytes, Number, screen);
    const ActingAsForm1 acting(*window);
    screen.Picture = window->FormPeer().Render();
    return screen;
}

StudentPreview::StudentPreview() = default;

StudentPreview::~StudentPreview() = default;

void StudentPreview::Show(const std::string& PackedBytes, int Number, PreviewScreen& Screen)
{
    std::optional<ReachedQuestion> reached;
    if (m_Window != nullptr && m_Number == Number)
        reached = ReadQuestion(PackedBytes, Number);
    if (!reached) {
        m_Window = MakeWindowAt(PackedBytes, Number, Screen);
        m_Number = Number;
        const ActingAsForm1 acting(*m_Window);
        m_Window->FormPeer().RenderInto(Screen.Picture);
        // A window that reported an error stays as the failing step left it: never shown anew.
        if (!Screen.Report.Empty())
            m_Window.reset();
        return;
    }
    const ActingAsForm1 acting(*m_Window);
    const std::vector<ControlLook> before = QuestionLooks(*m_Window);
    m_Window->ShowQuestion(reached->Loaded.Question, reached->Loaded.IsLast);
    Screen.Report = {};
    Screen.RightAnswer = reached->RightAnswer;
    m_Window->FormPeer().RenderAreasInto(
        Screen.Picture, ChangedBoxes(before, QuestionLooks(*m_Window)));
}
