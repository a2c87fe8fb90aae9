// Random pointer and key input on the real test window, compared after every step with a model
// of the answer strips, the button and the pass. QUIZ_MODEL_SEED replays one sequence;
// QUIZ_MODEL_SEQUENCES, QUIZ_MODEL_FIRST_SEED and QUIZ_MODEL_EVENTS run more or longer ones.
#include "QuizWindow.h"
#include "StripModel.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {
using namespace ScreenColours;
// Plays seeded random input on a real QuizWindow and mirrors it in a StripModel. The test reads
// its settings from the environment and runs one Sequence per seed, 1 to 200 by default. Act draws
// an action and carries it out through Move, Press, Release, Click, DoubleClick and Key, which log
// the step, drive the window, then the model, and call Check. At a difference Check stores a
// report and throws Mismatch; Run catches it and returns the report. LastPointer hands the
// pointer's place on to the following sequence.
constexpr uint64_t DefaultSequences = 200;
constexpr uint64_t DefaultEvents = 60;
constexpr uint64_t DefaultFirstSeed = 1;
// Steps shown before a difference: enough to see how the hover and the selection came about.
constexpr size_t LoggedSteps = 20;

// A whole number from the environment; Default when unset, nothing when it is no number.
std::optional<uint64_t> Setting(const char* Name, uint64_t Default)
{
    const char* text = std::getenv(Name);
    // A variable set to an empty text counts as unset.
    if (text == nullptr || *text == '\0')
        return Default;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    // The whole text must be digits: "12x" stops at the x and gives nothing. The minus is refused
    // by hand because strtoull would accept "-1" and wrap it to a huge number.
    if (*end != '\0' || *text == '-')
        return std::nullopt;
    return value;
}

// The switch has no default, so a compiler can warn when the model gains a colour. The invalid
// QColor after it equals none of the three strip colours.
QColor Expected(StripModel::Colour Colour)
{
    switch (Colour) {
    case StripModel::Colour::SkyBlue:
        return SkyBlue;
    case StripModel::Colour::MoneyGreen:
        return MoneyGreen;
    case StripModel::Colour::Yellow:
        return Yellow;
    }
    return {};
}

// A colour that is none of the three known ones is told by its numbers alone.
std::string Describe(const QColor& Colour)
{
    const char* name = Colour == SkyBlue ? "sky blue "
        : Colour == MoneyGreen           ? "money green "
        : Colour == Yellow               ? "yellow "
                                         : "";
    std::ostringstream text;
    text << name << Colour.red() << "," << Colour.green() << "," << Colour.blue();
    return text.str();
}

// The place is named by the model's own geometry, so a log line shows where the model took the
// point to be.
std::string Describe(QPoint At)
{
    const StripModel::Spot spot = StripModel::Locate(At);
    std::string where;
    switch (spot.Where) {
    case StripModel::Place::Strip:
        where = "strip " + std::to_string(spot.Strip);
        break;
    case StripModel::Place::Label1:
        where = "Label1";
        break;
    case StripModel::Place::Label2:
        where = "Label2";
        break;
    case StripModel::Place::Button:
        where = "button";
        break;
    case StripModel::Place::Surface:
        where = "surface";
        break;
    case StripModel::Place::Unsure:
        where = "near Label2";
        break;
    }
    std::ostringstream text;
    text << "(" << At.x() << "," << At.y() << ") " << where;
    return text.str();
}

const char* Describe(Qt::MouseButton Button)
{
    return Button == Qt::LeftButton ? "left" : Button == Qt::RightButton ? "right" : "middle";
}

// Sequences press just Tab, Space, Return and Enter, so the default stands for Enter; another key
// would need its own case to be logged correctly.
const char* Describe(Qt::Key Key)
{
    switch (Key) {
    case Qt::Key_Tab:
        return "Tab";
    case Qt::Key_Space:
        return "Space";
    case Qt::Key_Return:
        return "Return";
    default:
        return "Enter";
    }
}

// Thrown at the first difference from the model, to end the sequence there.
struct Mismatch { };

// Where the pointer was left on the screen: it stays there when the next window opens in the
// same place, and a move to the same position reports nothing.
std::optional<QPoint> LastPointer;

// One seeded sequence of random user actions on a fresh window, each action one or more steps
// of input, the window compared with the model after every step.
class Sequence {
public:
    // Every random choice of the sequence comes from m_Random, the marks and the accuracy first.
    // Adding, removing or reordering a draw changes what a given seed plays. The standard
    // distributions are not the same in every library either, so a seed is tied to the toolchain
    // too.
    Sequence(uint32_t Seed, uint64_t Events)
        : m_Seed(Seed)
        , m_Events(Events)
        , m_Random(Seed)
    {
        // About one question in ten gets mark 0, which names no strip, so PickStrip has nothing to
        // favour there.
        for (int32_t& mark : m_Marks)
            mark = Chance(0.1) ? 0 : Uniform(1, 4);
        static constexpr std::array<double, 6> Accuracies { 0.0, 0.25, 0.5, 0.75, 0.9, 1.0 };
        // One accuracy for the whole sequence, so that passes range from mostly wrong to nearly
        // all right and the different result pictures come up.
        m_Accuracy = Accuracies.at(size_t(Uniform(0, int(Accuracies.size()) - 1)));
    }

    // Runs the sequence; the report of the first difference from the model, or nothing.
    std::string Run()
    {
        try {
            m_Window = std::make_unique<QuizWindow>(
                MarkedQuizLines(std::vector<int>(m_Marks.begin(), m_Marks.end())));
            // The model is told where the pointer already is, since the new window may open
            // beneath it.
            m_Model.emplace(m_Marks, LastPointer);
            Log("window shown");
            Check();
            // A known place on the surface to start from; with no hover it changes nothing.
            Move(LastPointer == QPoint(3, 3) ? QPoint(4, 3) : QPoint(3, 3));
            // Event 0 is the start above. Events go on after the pass is finished, which exercises
            // the result screen too.
            for (m_Event = 1; m_Event <= int64_t(m_Events); ++m_Event)
                Act();
        } catch (const Mismatch&) {
        }
        // Kept after a mismatch as well, for the real pointer stays where the last step put it.
        LastPointer = m_Model ? m_Model->Pointer() : std::nullopt;
        return m_Failure;
    }

    // This and Picture read the model that Run creates, so they may be called only after Run.
    // Picture is of use only once Finished holds.
    bool Finished() const { return m_Model->Finished(); }
    int32_t Picture() const { return m_Model->ShownPicture(); }
    uint64_t Steps() const { return m_Steps; }

private:
    // The order must match Act's Weights: the index drawn there is cast straight to an Action.
    enum Action {
        MoveStrip,
        Jump,
        MoveGap,
        MoveSurface,
        MoveLabel1,
        MoveLabel2,
        MoveButton,
        ClickStrip,
        ClickElsewhere,
        ClickButton,
        DoubleClickSomewhere,
        OtherButtonClick,
        DragSomewhere,
        Keys,
        FinishPass
    };

    // Both ends are included.
    int Uniform(int Low, int High)
    {
        return std::uniform_int_distribution<int>(Low, High)(m_Random);
    }
    bool Chance(double Probability) { return std::bernoulli_distribution(Probability)(m_Random); }

    // A point of the box, one time in six on one of its edges, where an off-by-one shows.
    QPoint InBox(int Left, int Top, int Right, int Bottom)
    {
        // The box's corners are inclusive. On an edge draw just one coordinate is replaced, so the
        // point slides along that side; each side gets one point in 24 this way.
        QPoint at(Uniform(Left, Right), Uniform(Top, Bottom));
        if (Chance(1.0 / 6)) {
            switch (Uniform(0, 3)) {
            case 0:
                at.setX(Left);
                break;
            case 1:
                at.setX(Right);
                break;
            case 2:
                at.setY(Top);
                break;
            default:
                at.setY(Bottom);
                break;
            }
        }
        return at;
    }

    QPoint OnStrip(int32_t Index)
    {
        // Strip 1 covers rows 180 to 214 and strip 4 rows 330 to 364; columns 50 to 629 make the
        // width of 580.
        const int top = 50 * Index + 130;
        return InBox(50, top, 629, top + 34);
    }

    QPoint OnSurface()
    {
        // Draws over the whole 688 by 446 window until the model calls the point plain surface, so
        // a point it is unsure of is drawn again.
        for (;;) {
            const QPoint at = InBox(0, 0, 687, 445);
            if (StripModel::Locate(at).Where == StripModel::Place::Surface)
                return at;
        }
    }

    // Between, above or below the strips.
    QPoint InGap()
    {
        // Row ranges, both ends included: below Label1 and above strip 1 (180), the three 15-row
        // gaps between strips, and from below strip 4 (364) down to the button's top at 400.
        static constexpr std::array<std::array<int, 2>, 5> Rows { { { 137, 179 }, { 215, 229 },
            { 265, 279 }, { 315, 329 }, { 365, 399 } } };
        const auto& rows = Rows.at(size_t(Uniform(0, 4)));
        for (;;) {
            // Each side is pushed out to the window's edge one time in five; otherwise the point
            // keeps to the strips' columns, where a pointer passes from strip to strip.
            const QPoint at
                = InBox(Chance(0.8) ? 50 : 0, rows[0], Chance(0.8) ? 629 : 687, rows[1]);
            if (StripModel::Locate(at).Where == StripModel::Place::Surface)
                return at;
        }
    }

    QPoint OnLabel1() { return InBox(24, 24, 656, 136); }
    QPoint OnLabel2() { return InBox(0, 432, 99, 445); }
    QPoint OnButton() { return InBox(456, 400, 672, 432); }

    QPoint Anywhere()
    {
        // Out of 100: 45 on a strip, 15 in a gap, 15 on the surface, 10 on Label1, 5 on Label2 and
        // 10 on the button.
        const int pick = Uniform(0, 99);
        if (pick < 45)
            return OnStrip(Uniform(1, 4));
        if (pick < 60)
            return InGap();
        if (pick < 75)
            return OnSurface();
        if (pick < 85)
            return OnLabel1();
        if (pick < 90)
            return OnLabel2();
        return OnButton();
    }

    // A strip to click: the marked one as often as this sequence answers right.
    int32_t PickStrip()
    {
        // A finished pass has no current question, so the model is not asked for its mark.
        const int32_t marked = m_Model->Finished() ? 0 : m_Model->MarkedAnswer();
        // The uniform draw below can hit the marked strip too: at accuracy 0.5 it is picked with
        // probability 0.5 + 0.5 / 4 = 0.625, and at 0 still one time in four.
        if (marked != 0 && Chance(m_Accuracy))
            return marked;
        return Uniform(1, 4);
    }

    int32_t StripUnderPointer() const
    {
        const std::optional<QPoint> at = m_Model->Pointer();
        // 0 also stands for a pointer whose place is not known yet.
        if (!at)
            return 0;
        return StripModel::Locate(*at).Strip;
    }

    // Confirms the answer by mouse or from the keyboard.
    void Confirm()
    {
        if (Chance(0.5)) {
            Click(OnButton(), Qt::LeftButton);
        } else {
            // Tab brings the focus to the button, so that the key after it lands there.
            Key(Qt::Key_Tab);
            Key(Chance(0.5) ? Qt::Key_Space : Qt::Key_Return);
        }
    }

    void Act()
    {
        // One weight for each Action, in the enum's order; they add up to 76. FinishPass has 2 of
        // them, so among 60 events about four sequences in five draw it at least once.
        static constexpr std::array<double, 15> Weights { 10, 6, 5, 4, 3, 2, 4, 10, 3, 7, 4, 4, 6,
            6, 2 };
        std::discrete_distribution<int> pick(Weights.begin(), Weights.end());
        switch (Action(pick(m_Random))) {
        case MoveStrip:
            Move(OnStrip(Uniform(1, 4)));
            break;
        case Jump: {
            // From one strip straight onto another, no position reported in between.
            int32_t from = StripUnderPointer();
            // The jump needs a strip to leave, so the pointer is first put on one if it is
            // elsewhere.
            if (from == 0) {
                from = Uniform(1, 4);
                Move(OnStrip(from));
            }
            // Draws one of the three other strips by skipping the current one: from strip 2, the
            // draws 1, 2 and 3 become strips 1, 3 and 4.
            int32_t to = Uniform(1, 3);
            if (to >= from)
                ++to;
            Move(OnStrip(to));
            break;
        }
        case MoveGap:
            Move(InGap());
            break;
        case MoveSurface:
            Move(OnSurface());
            break;
        case MoveLabel1:
            Move(OnLabel1());
            break;
        case MoveLabel2:
            Move(OnLabel2());
            break;
        case MoveButton:
            Move(OnButton());
            break;
        case ClickStrip: {
            // Picked once, so that the move and the click aim at the same strip, though at two
            // separately drawn points.
            const int32_t index = PickStrip();
            if (Chance(0.5))
                Move(OnStrip(index));
            Click(OnStrip(index), Qt::LeftButton);
            break;
        }
        case ClickElsewhere: {
            // Four equally likely places, none of them a strip or the button.
            const int pick2 = Uniform(0, 3);
            Click(pick2 == 0     ? OnSurface()
                    : pick2 == 1 ? InGap()
                    : pick2 == 2 ? OnLabel1()
                                 : OnLabel2(),
                Qt::LeftButton);
            break;
        }
        case ClickButton:
            if (Chance(0.5))
                Move(OnButton());
            Click(OnButton(), Qt::LeftButton);
            break;
        case DoubleClickSomewhere: {
            // Of ten double clicks, on average six go to a strip, one to the surface, one to
            // Label1 and two to the button.
            const int pick2 = Uniform(0, 9);
            DoubleClick(pick2 < 6 ? OnStrip(PickStrip())
                    : pick2 == 6  ? OnSurface()
                    : pick2 == 7  ? OnLabel1()
                                  : OnButton());
            break;
        }
        case OtherButtonClick:
            Click(Anywhere(), Chance(0.5) ? Qt::RightButton : Qt::MiddleButton);
            break;
        case DragSomewhere:
            Drag();
            break;
        case Keys:
            PressKeys();
            break;
        case FinishPass:
            // Answers whatever questions are left, all within one event, and does nothing on the
            // result screen. The loop follows the model; a window that falls behind it ends the
            // loop through Mismatch.
            while (!m_Model->Finished()) {
                if (Chance(0.5))
                    Move(OnStrip(Uniform(1, 4)));
                Click(OnStrip(PickStrip()), Qt::LeftButton);
                Confirm();
            }
            break;
        }
    }

    // A press on a strip or the surface (now and then on Label1 or the button), moves elsewhere,
    // and a release back on the strip or anywhere; one drag in four with the right or middle
    // button, which captures nothing, now and then with a left drag inside it.
    void Drag()
    {
        // Three drags in four use the left button; the right and the middle share the rest
        // equally.
        const Qt::MouseButton button = Chance(0.75) ? Qt::LeftButton
            : Chance(0.5)                           ? Qt::RightButton
                                                    : Qt::MiddleButton;
        const int pick = Uniform(0, 19);
        // Of 20 draws, 0 to 10 start on a strip, 11 to 16 on the surface, 17 on Label1, 18 and 19
        // on the button. strip stays 0 unless the drag starts on a strip, and the release below
        // relies on that.
        const int32_t strip = pick < 11 ? PickStrip() : 0;
        const QPoint start = strip != 0 ? OnStrip(strip)
            : pick < 17                 ? OnSurface()
            : pick < 18                 ? OnLabel1()
                                        : OnButton();
        if (Chance(0.5))
            Move(start);
        Press(start, button);
        for (int moves = Uniform(1, 3); moves > 0; --moves)
            Move(Anywhere());
        // Now and then a left drag inside the other button's, which captures as ever.
        if (button != Qt::LeftButton && Chance(0.4)) {
            // Kept in a variable because half of the inner releases come back to exactly this
            // point, which makes a full click inside the outer drag.
            const QPoint from = Chance(0.3) ? OnButton() : Anywhere();
            Press(from, Qt::LeftButton);
            Move(Anywhere());
            Release(Chance(0.5) ? from : Anywhere(), Qt::LeftButton);
        }
        const int end = Uniform(0, 19);
        // After a start on a strip, 7 releases in 20 are aimed back at that strip, 2 at the button
        // and 11 anywhere. With strip 0 the first test fails, so the draws 0 to 8 all go to the
        // button. The button released must be the one pressed at the start.
        Release(strip != 0 && end < 7 ? OnStrip(strip) : end < 9 ? OnButton() : Anywhere(), button);
    }

    // Tab then Space, Return or Enter once the button can take them, or a lone key at any time.
    void PressKeys()
    {
        static constexpr std::array<Qt::Key, 3> Presses { Qt::Key_Space, Qt::Key_Return,
            Qt::Key_Enter };
        const Qt::Key press = Presses.at(size_t(Uniform(0, 2)));
        // The other 40 percent fall through to the lone key, so an enabled button also meets keys
        // without a Tab before them.
        if (m_Model->ButtonEnabled() && Chance(0.6)) {
            Key(Qt::Key_Tab);
            Key(press);
            return;
        }
        const Qt::Key key = Chance(0.3) ? Qt::Key_Tab : press;
        // While the model cannot tell whether the button has the focus, it could not foresee what
        // a confirming key does, so Tab goes first.
        if (key != Qt::Key_Tab && m_Model->ButtonFocus() == StripModel::Focus::Unknown)
            Key(Qt::Key_Tab);
        Key(key);
    }

    void Move(QPoint At)
    {
        // The step is logged before it is made, so that a report from Check ends with the step
        // that caused it. The other input methods keep the same order: log, window, model, check.
        Log("move to " + Describe(At));
        m_Window->MoveTo(At);
        m_Model->Move(At);
        Check();
    }

    void Press(QPoint At, Qt::MouseButton Button)
    {
        Log(std::string("press ") + Describe(Button) + " at " + Describe(At));
        m_Window->Press(At, Button);
        m_Model->Press(At, Button);
        Check();
    }

    void Release(QPoint At, Qt::MouseButton Button)
    {
        Log(std::string("release ") + Describe(Button) + " at " + Describe(At));
        m_Window->Release(At, Button);
        m_Model->Release(At, Button);
        Check();
    }

    void Click(QPoint At, Qt::MouseButton Button)
    {
        Log(std::string("click ") + Describe(Button) + " at " + Describe(At));
        m_Window->Click(At, Button);
        // The window takes the click as one call, the model as a press and a release, so the two
        // are compared only after both halves.
        m_Model->Press(At, Button);
        m_Model->Release(At, Button);
        Check();
    }

    void DoubleClick(QPoint At)
    {
        Log("double click at " + Describe(At));
        m_Window->DoubleClick(At);
        // Passed to the model as a gesture of its own, not as two clicks.
        m_Model->DoubleClick(At);
        Check();
    }

    void Key(Qt::Key Key)
    {
        Log(std::string("key ") + Describe(Key));
        m_Window->Key(Key);
        m_Model->Key(Key);
        Check();
    }

    void Log(const std::string& Text)
    {
        // Steps are counted through the whole sequence and do not restart with an event, since one
        // event may take many.
        ++m_Steps;
        std::ostringstream line;
        if (m_Event == 0)
            line << "start";
        else
            line << "event " << m_Event;
        line << ", step " << m_Steps << ": " << Text;
        m_Log.push_back(line.str());
        // Drops the oldest line, so that the log holds the last 20 steps.
        if (m_Log.size() > LoggedSteps)
            m_Log.pop_front();
    }

    // Compares what the user can see and the state behind it with the model. Differences are
    // collected, not thrown one by one, so a report shows everything that went wrong at that step.
    void Check()
    {
        std::vector<std::string> wrong;
        const TForm1& form = m_Window->Form();
        const StripModel& model = *m_Model;
        const QuizState& quiz = form.State();
        const auto expect = [&wrong](bool Holds, const std::string& What) {
            if (!Holds)
                wrong.push_back(What);
        };
        // The model decides which screen is due; the window is then held to that screen's rules.
        if (!model.Finished()) {
            const std::array<QColor, 4> colours = m_Window->StripColors();
            for (int32_t i = 1; i <= 4; ++i) {
                const QColor shown = colours.at(size_t(i - 1));
                const QColor expected = Expected(model.StripColour(i));
                expect(shown == expected,
                    "strip " + std::to_string(i) + " shows " + Describe(shown) + ", expected "
                        + Describe(expected));
            }
            // Compared apart from the colours, so that a wrong hover state is caught even where
            // the strips look right.
            expect(Form1->HoverActive == model.HoverActive()
                    && Form1->HoveredAnswer == model.HoveredAnswer(),
                "hover " + std::to_string(Form1->HoverActive) + " on "
                    + std::to_string(Form1->HoveredAnswer) + ", expected "
                    + std::to_string(model.HoverActive()) + " on "
                    + std::to_string(model.HoveredAnswer()));
            expect(quiz.SelectedAnswer() == model.SelectedAnswer(),
                "selected answer " + std::to_string(quiz.SelectedAnswer()) + ", expected "
                    + std::to_string(model.SelectedAnswer()));
            expect(quiz.QuestionNumber() == model.QuestionNumber(),
                "question " + std::to_string(quiz.QuestionNumber()) + ", expected "
                    + std::to_string(model.QuestionNumber()));
            // Captions hold Windows-1251 bytes, so the expected UTF-8 text is converted before the
            // comparison.
            expect(form.Label1->Caption().Bytes()
                    == Cp1251("Вопрос " + std::to_string(model.QuestionNumber())),
                "the question label does not show question "
                    + std::to_string(model.QuestionNumber()));
            expect(IsShown(*form.BitBtn1), "the button is hidden");
            expect(QtButtonOf(*form.BitBtn1).isEnabled() == model.ButtonEnabled(),
                std::string("the button is ")
                    + (QtButtonOf(*form.BitBtn1).isEnabled() ? "enabled" : "disabled")
                    + ", expected " + (model.ButtonEnabled() ? "enabled" : "disabled"));
            // Only the last question, number 8, has the finishing caption.
            const char* caption = model.QuestionNumber() == QuestionsPerQuiz ? "Закончить тест"
                                                                             : "следующий вопрос";
            expect(form.BitBtn1->Caption().Bytes() == Cp1251(caption),
                std::string("the button does not read ") + caption);
        } else {
            // The strips must be gone, not merely hidden: AnswerLabel has to return null.
            for (int32_t i = 1; i <= 4; ++i)
                expect(form.AnswerLabel(i) == nullptr,
                    "strip " + std::to_string(i) + " still exists on the result screen");
            expect(!IsShown(*form.BitBtn1), "the button shows on the result screen");
            expect(!IsShown(*form.Label1), "the question shows on the result screen");
            const std::array<const TImage*, 3> pictures { form.Image1, form.Image2, form.Image3 };
            // Exactly the picture the model names may show; for picture 2, Image1 and Image3 must
            // be hidden.
            for (int32_t k = 1; k <= 3; ++k)
                expect(IsShown(*pictures.at(size_t(k - 1))) == (k == model.ShownPicture()),
                    "Image" + std::to_string(k) + (k == model.ShownPicture() ? " hidden" : " shown")
                        + " for " + std::to_string(model.RightAnswers()) + " right answers");
            expect(quiz.CorrectCount() == model.RightAnswers(),
                "right answers " + std::to_string(quiz.CorrectCount()) + ", expected "
                    + std::to_string(model.RightAnswers()));
            // The pass stays at question 8 with its last answer still selected, whatever is
            // clicked or pressed afterwards.
            expect(quiz.QuestionNumber() == QuestionsPerQuiz
                    && quiz.SelectedAnswer() == model.SelectedAnswer(),
                "the pass changed after the result screen");
            // Nothing the user does there changes a pixel.
            const QImage shot = m_Window->Grab();
            // The first check on the result screen keeps its picture as the reference; later ones
            // are compared with it pixel by pixel.
            if (!m_ResultShot)
                m_ResultShot = shot;
            expect(shot == *m_ResultShot, "the result screen changed");
        }
        // Holds on both screens: no input of a sequence may raise an error report.
        if (!m_Window->Reports().empty())
            wrong.push_back("an error was reported: " + m_Window->Reports().front().toStdString());
        if (wrong.empty())
            return;
        std::ostringstream report;
        report << "seed " << m_Seed << " differs from the model at event " << m_Event << ", step "
               << m_Steps << ":\n";
        for (const std::string& line : wrong)
            report << "  " << line << "\n";
        // The event count only bounds the loop in Run and does not alter the draws, so a replay
        // needs at least as many events as the failing one's number.
        report << "replay: QUIZ_MODEL_SEED=" << m_Seed << " QUIZ_MODEL_EVENTS=" << m_Events << "\n";
        report << "marked answers";
        for (int32_t mark : m_Marks)
            report << " " << mark;
        report << ", the marked strip clicked with probability " << m_Accuracy << "\nlast steps:\n";
        for (const std::string& line : m_Log)
            report << "  " << line << "\n";
        // Stored before the throw, because Mismatch itself carries nothing.
        m_Failure = report.str();
        throw Mismatch {};
    }

    uint32_t m_Seed;
    uint64_t m_Events;
    std::mt19937 m_Random;
    // The right strip of each question, 1 to 4, or 0 for none; the window's quiz and the model are
    // built from the same marks.
    std::array<int32_t, 8> m_Marks {};
    double m_Accuracy = 0;
    // Made in Run and destroyed with the Sequence, at the end of each turn of the test's loop,
    // before the next sequence opens its own.
    std::unique_ptr<QuizWindow> m_Window;
    // Empty until Run has opened the window.
    std::optional<StripModel> m_Model;
    std::optional<QImage> m_ResultShot;
    // 0 until the first random event, which Log writes as "start".
    int64_t m_Event = 0;
    uint64_t m_Steps = 0;
    std::deque<std::string> m_Log;
    // Stays empty as long as window and model agree; the test takes an empty text as success.
    std::string m_Failure;
};

TEST(ModelBasedTest, RandomInputKeepsTheWindowWithTheModel)
{
    const std::optional<uint64_t> replay = Setting("QUIZ_MODEL_SEED", 0);
    const std::optional<uint64_t> sequences = Setting("QUIZ_MODEL_SEQUENCES", DefaultSequences);
    const std::optional<uint64_t> firstSeed = Setting("QUIZ_MODEL_FIRST_SEED", DefaultFirstSeed);
    const std::optional<uint64_t> events = Setting("QUIZ_MODEL_EVENTS", DefaultEvents);
    ASSERT_TRUE(replay && sequences && firstSeed && events)
        << "QUIZ_MODEL_SEED, QUIZ_MODEL_SEQUENCES, QUIZ_MODEL_FIRST_SEED and QUIZ_MODEL_EVENTS "
           "take whole numbers";
    // Looked up again because Setting returns 0 both for an unset variable and for a real seed 0.
    const char* replayText = std::getenv("QUIZ_MODEL_SEED");
    const bool replaying = replayText != nullptr && *replayText != '\0';
    // A replay plays one sequence and leaves QUIZ_MODEL_SEQUENCES and QUIZ_MODEL_FIRST_SEED aside;
    // QUIZ_MODEL_EVENTS still applies.
    const uint64_t count = replaying ? 1 : *sequences;
    const uint64_t first = replaying ? *replay : *firstSeed;

    uint64_t finished = 0;
    uint64_t steps = 0;
    std::array<uint64_t, 3> pictures {};
    for (uint64_t k = 0; k < count; ++k) {
        // Seeds run on from the first: with first 1 and count 200, the last is 200. The generator
        // takes 32 bits, so a larger number is cut to its low 32.
        Sequence sequence(uint32_t(first + k), *events);
        const std::string failure = sequence.Run();
        // The first failing sequence ends the test, and its report names the seed to replay.
        if (!failure.empty())
            FAIL() << failure;
        steps += sequence.Steps();
        if (sequence.Finished()) {
            ++finished;
            // Pictures are numbered 1 to 3, the counters 0 to 2.
            ++pictures.at(size_t(sequence.Picture() - 1));
        }
    }
    // The totals show whether the random passes really reached the result screen and each of its
    // pictures. The casts fit %llu, since uint64_t is a different type on some platforms.
    std::printf(
        "%llu sequences of %llu events from seed %llu, %llu steps; %llu reached the result screen "
        "(Image1 %llu, Image2 %llu, Image3 %llu)\n",
        (unsigned long long)count, (unsigned long long)*events, (unsigned long long)first,
        (unsigned long long)steps, (unsigned long long)finished, (unsigned long long)pictures[0],
        (unsigned long long)pictures[1], (unsigned long long)pictures[2]);
}
}
