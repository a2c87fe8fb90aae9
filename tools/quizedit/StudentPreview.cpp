#include "StudentPreview.h"

#include "Exception.h"
#include "QuizFileSource.h"
#include "QuizState.h"
#include "StudentWindowHost.h"
#include "Unit1.h"

#include <optional>
#include <utility>
#include <vector>

namespace {
// Made hidden and driven to question Number, the first strip chosen on each question before;
// Screen gets the window's report and right strip.
std::unique_ptr<StudentWindowHost> MakeWindowAt(
    const std::string& PackedBytes, int Number, PreviewScreen& Screen)
{
    auto host = std::make_unique<StudentWindowHost>(PackedBytes);
    for (int question = 1; question < Number && host->FirstReport().Empty(); ++question)
        host->Answer(1);
    Screen.Report = host->FirstReport();
    Screen.RightAnswer = Screen.Report.Empty() ? host->Window().State().CorrectAnswer() : 0;
    return host;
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
    const std::unique_ptr<StudentWindowHost> host = MakeWindowAt(PackedBytes, Number, screen);
    screen.Picture = host->Window().FormPeer().Render();
    return screen;
}

StudentPreview::StudentPreview() = default;

StudentPreview::~StudentPreview() = default;

void StudentPreview::Show(const std::string& PackedBytes, int Number, PreviewScreen& Screen)
{
    std::optional<ReachedQuestion> reached;
    if (m_Host != nullptr && m_Number == Number)
        reached = ReadQuestion(PackedBytes, Number);
    if (!reached) {
        m_Host = MakeWindowAt(PackedBytes, Number, Screen);
        m_Number = Number;
        m_Host->Window().FormPeer().RenderInto(Screen.Picture);
        // A window that reported an error stays as the failing step left it: never shown anew.
        if (!Screen.Report.Empty())
            m_Host.reset();
        return;
    }
    TForm1& window = m_Host->Window();
    const std::vector<ControlLook> before = QuestionLooks(window);
    window.ShowQuestion(reached->Loaded.Question, reached->Loaded.IsLast);
    Screen.Report = {};
    Screen.RightAnswer = reached->RightAnswer;
    window.FormPeer().RenderAreasInto(Screen.Picture, ChangedBoxes(before, QuestionLooks(window)));
}
