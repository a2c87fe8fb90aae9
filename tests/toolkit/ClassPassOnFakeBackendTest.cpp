// The student's side of class results on a backend with no window system: the name window's start
// rules, the attempt recorded from the real test window's reports, and the line under the face.
#include "AttemptRecorder.h"
#include "AttemptTime.h"
#include "DeliveryLine.h"
#include "FakeFormsBackend.h"
#include "MarkedQuizLines.h"
#include "NameForm.h"
#include "QuizResources.h"
#include "ScrambledQuizFile.h"
#include "StudentWindowHost.h"
#include "TApplication.h"
#include "Unit1.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
// One row of the name window's table. StartEnabled is the button's state after the edit. Started
// is compared with the names that reached OnStart, so an empty one stands for no call at all
// rather than for a call with an empty name.
struct NameCase {
    const char* Label;
    std::string Typed;
    bool StartEnabled;
    std::string Started; // what Enter starts with; empty when it starts nothing
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// NameCase. Failures then show the label instead of the raw bytes of the struct.
void PrintTo(const NameCase& Row, std::ostream* Out) { *Out << Row.Label; }

// A fake backend that has the program's pictures, the start button's arrow among them.
struct PicturedBackend {
    // The pictures are registered before a form is made, because a description that names a
    // missing picture fails while it loads.
    PicturedBackend()
    {
        for (const char* name : QuizResourceNames)
            Fake.Pictures[name] = { 34, 25 };
    }
    FakeFormsBackend Fake;
};

class NameWindowStart : public ::testing::TestWithParam<NameCase> {
protected:
    // Built before the test body runs and destroyed after it, so the application and form made in
    // the body have a backend for their whole life.
    PicturedBackend m_Backend;
};

// The field reports what the student typed; the button follows it and Enter in the field starts
// with the name, never with blanks alone.
TEST_P(NameWindowStart, ButtonFollowsTheTypedNameAndEnterStartsWithIt)
{
    const NameCase& row = GetParam();
    TApplication application;
    TNameForm* form = nullptr;
    application.CreateForm(form);
    // Keeps a list rather than the last name, so a second start from one Enter would fail the
    // comparison too.
    std::vector<std::string> started;
    form->OnStart = [&started](const std::string& Name) { started.push_back(Name); };
    ASSERT_NE(form->Edit1, nullptr);
    // A fault while the form loads ends up in an error box, so an empty list shows that it loaded
    // without one.
    EXPECT_TRUE(m_Backend.Fake.ErrorBoxes.empty());
    EXPECT_FALSE(form->BitBtn1->Enabled()) << "enabled before anything was typed";

    // TextEdited stands for typing and can run the field's change event. SetText, the program's
    // own way to change the text, runs no event and would not exercise the button.
    form->Edit1->TextEdited(row.Typed);
    EXPECT_EQ(form->BitBtn1->Enabled(), row.StartEnabled);
    // True means the key was used up. It is expected for the blank rows as well, where Enter
    // starts nothing but still must not travel on.
    EXPECT_TRUE(form->Edit1->KeyPressed(TKey::Enter)) << "Enter went on to the field's window";
    // An empty Started becomes a list with no entries, not a list holding one empty string, so a
    // start with a blank name would be caught.
    const std::vector<std::string> expected
        = row.Started.empty() ? std::vector<std::string>() : std::vector { row.Started };
    EXPECT_EQ(started, expected);
}

// Blanks are cut from the ends only: two spaces before and a space and tab after "Петров Пётр" go,
// while the space between the words stays. The formula-like text passes through unchanged. Labels
// become part of the test names, so they must be unique and hold only letters and digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Typed, NameWindowStart,
    ::testing::Values(NameCase { "Nothing", "", false, "" },
        NameCase { "Spaces", "   ", false, "" }, NameCase { "SpacesAndTabs", " \t \t", false, "" },
        NameCase { "Cyrillic", "Иванова Мария", true, "Иванова Мария" },
        NameCase { "SpacesAround", "  Петров Пётр \t", true, "Петров Пётр" },
        NameCase { "OneLetter", "a", true, "a" },
        NameCase { "FormulaLike", "=HYPERLINK(\"x\")", true, "=HYPERLINK(\"x\")" }),
    [](const auto& Info) { return std::string(Info.param.Label); });

TEST(NameWindow, CleaningTheFieldDisablesTheButtonAgain)
{
    // Declared first so that it is destroyed last, after the application that uses it.
    PicturedBackend backend;
    TApplication application;
    TNameForm* form = nullptr;
    application.CreateForm(form);
    // On failure the first error box's text is added to the message, which tells why the form did
    // not load. The emptiness check guards the index.
    ASSERT_NE(form->Edit1, nullptr)
        << (backend.Fake.ErrorBoxes.empty() ? "" : backend.Fake.ErrorBoxes[0].second);
    EXPECT_EQ(form->Edit1->Accessible().Name, "Фамилия и имя")
        << "the field has no name to be read";
    form->Edit1->TextEdited("Сидоров");
    ASSERT_TRUE(form->BitBtn1->Enabled());
    // One space is a change from the name but still counts as blank, so the button has to go back
    // to disabled.
    form->Edit1->TextEdited(" ");
    EXPECT_FALSE(form->BitBtn1->Enabled());
    // The field holds a space at this point, so the empty result shows that StudentName trims what
    // was typed.
    EXPECT_EQ(form->StudentName(), "");
}

// A clock the test moves: the wall clock in seconds, the steady one in milliseconds.
struct TestClock {
    static constexpr std::time_t Start = 1799054102; // 2027-01-04T09:15:02Z
    // Both clocks are worked out from this one count, so they advance together.
    int64_t Passed = 0; // milliseconds

    // The returned functions hold a pointer to this clock, so it must outlive the recorder and
    // stay where it is. The wall clock drops part seconds: 31400 ms passed reads as Start + 31.
    // The steady one begins at 1000, so its readings mean something only as differences.
    AttemptRecorder::Clock Reader()
    {
        return { [this] { return Start + static_cast<std::time_t>(Passed / 1000); },
            [this] { return 1000 + Passed; } };
    }
    void Pass(int64_t Milliseconds) { Passed += Milliseconds; }
};

Attempt Identity()
{
    Attempt identity;
    identity.Quiz = std::string(64, 'a');
    identity.Student = "Иванова Мария";
    identity.Computer = "CLASS-07";
    identity.Account = "student";
    return identity;
}

// The real test window, hosted on quiz bytes, its reports fed to a recorder.
class RecordedPass : public ::testing::Test {
protected:
    // The reports are connected before the window shows and any answer can arrive. Started runs
    // while no time has passed, which fixes the attempt's start at TestClock::Start.
    RecordedPass()
    {
        // The list gives the right choice of each of the eight questions, so question 3 is
        // answered rightly by 3 and question 7 by 3 as well.
        m_Host = std::make_unique<StudentWindowHost>(
            ScrambledQuizFile(MarkedQuizLines({ 1, 2, 3, 4, 1, 2, 3, 4 })));
        TForm1& window = m_Host->Window();
        window.OnAnswerConfirmed
            = [this](const PassOutcome::Answer& Answer) { m_Recorder.AnswerConfirmed(Answer); };
        window.OnPassEnded = [this](const PassOutcome& Outcome) {
            m_Recorder.PassEnded(Outcome);
            // Counted instead of flagged, so that an end reported twice would show.
            ++m_Ends;
        };
        m_Host->Show();
        m_Recorder.Started();
    }

    // Answers questions from the next one on: Chosen[i] after Milliseconds[i] on the question.
    void AnswerEach(const std::vector<int32_t>& Chosen, const std::vector<int64_t>& Milliseconds)
    {
        // Milliseconds needs at least as many entries as Chosen, since the index is not checked
        // against it.
        for (size_t i = 0; i < Chosen.size(); ++i) {
            // The clock moves before the answer, so the time counts towards the question being
            // answered and not the next one.
            m_Clock.Pass(Milliseconds[i]);
            m_Host->Answer(Chosen[i]);
        }
    }

    PicturedBackend m_Backend;
    TestClock m_Clock;
    // Its initializer reads m_Clock, so it must be declared after it. m_Host follows, which means
    // the window is destroyed before the recorder its callbacks point at.
    AttemptRecorder m_Recorder { Identity(), m_Clock.Reader() };
    std::unique_ptr<StudentWindowHost> m_Host;
    int m_Ends = 0;
};

// Flattens the answers to question, chosen, right as 1 or 0, and seconds, so one comparison covers
// them together and their order.
std::vector<std::vector<int64_t>> Rows(const Attempt& Value)
{
    std::vector<std::vector<int64_t>> rows;
    for (const AttemptAnswer& a : Value.Answers)
        rows.push_back({ a.Question, a.Chosen, a.Right ? 1 : 0, a.Seconds });
    return rows;
}

TEST_F(RecordedPass, AFinishedPassHoldsEachAnswerItsSecondsTheScoreAndTheTimes)
{
    // The times probe rounding to the nearest second, halves upwards: 500 gives 1, 1499 gives 1,
    // 1500 gives 2 and 999 gives 1.
    AnswerEach({ 1, 1, 3, 3, 1, 2, 4, 4 }, { 31400, 500, 1499, 1500, 60000, 0, 2000, 999 });
    ASSERT_EQ(m_Ends, 1);
    ASSERT_TRUE(m_Recorder.HasEnded());
    const Attempt attempt = m_Recorder.Current();
    EXPECT_TRUE(attempt.Finished);
    EXPECT_EQ(Rows(attempt),
        (std::vector<std::vector<int64_t>> { { 1, 1, 1, 31 }, { 2, 1, 0, 1 }, { 3, 3, 1, 1 },
            { 4, 3, 0, 2 }, { 5, 1, 1, 60 }, { 6, 2, 1, 0 }, { 7, 4, 0, 2 }, { 8, 4, 1, 1 } }));
    // Questions 1, 3, 5, 6 and 8 match the right choices.
    EXPECT_EQ(attempt.Right, 5);
    EXPECT_EQ(attempt.Grade, ResultGrade::Good);
    EXPECT_EQ(attempt.Student, "Иванова Мария");
    EXPECT_EQ(attempt.Quiz, std::string(64, 'a'));
    const std::optional<AttemptTime> started = AttemptTime::Parse(attempt.Started);
    const std::optional<AttemptTime> ended = AttemptTime::Parse(attempt.Ended);
    ASSERT_TRUE(started && ended) << attempt.Started << " " << attempt.Ended;
    EXPECT_EQ(started->UtcSeconds(), TestClock::Start);
    // The pass took 97898 ms and the wall clock drops the part second, giving 97. The rounded
    // seconds of the answers add up to 98, so the length cannot be taken from their sum.
    EXPECT_EQ(ended->UtcSeconds() - started->UtcSeconds(), 97);
    // Later reports change nothing once the face shows.
    m_Clock.Pass(10000);
    EXPECT_EQ(m_Recorder.Current().Ended, attempt.Ended);
}

TEST_F(RecordedPass, AWindowClosedMidPassGivesTheAnswersSoFarUnfinished)
{
    AnswerEach({ 1, 2, 1 }, { 4000, 5000, 6000 });
    // Time spent on the fourth question, which is not answered. It appears in no row but does
    // count towards the end time.
    m_Clock.Pass(7000);
    const Attempt attempt = m_Recorder.Current();
    EXPECT_FALSE(attempt.Finished);
    EXPECT_EQ(Rows(attempt),
        (std::vector<std::vector<int64_t>> { { 1, 1, 1, 4 }, { 2, 2, 1, 5 }, { 3, 1, 0, 6 } }));
    EXPECT_EQ(attempt.Right, 2);
    EXPECT_FALSE(attempt.Grade.has_value());
    const std::optional<AttemptTime> started = AttemptTime::Parse(attempt.Started);
    const std::optional<AttemptTime> ended = AttemptTime::Parse(attempt.Ended);
    ASSERT_TRUE(started && ended);
    // 4 + 5 + 6 for the answers and 7 on the open question make 22, so an unfinished attempt ends
    // at the moment Current is asked.
    EXPECT_EQ(ended->UtcSeconds() - started->UtcSeconds(), 22);
}

// Drives the recorder without a window, confirming question 1 twice. The second report overwrites
// the first instead of adding a row, and the count of right answers follows the replacement.
TEST(AttemptRecorderAlone, AConfirmationRepeatedAfterAFailedReadReplacesItsRecord)
{
    TestClock clock;
    AttemptRecorder recorder(Identity(), clock.Reader());
    recorder.Started();
    clock.Pass(3000);
    recorder.AnswerConfirmed({ 1, 2, false });
    clock.Pass(2000);
    recorder.AnswerConfirmed({ 1, 3, true });
    const Attempt attempt = recorder.Current();
    ASSERT_EQ(attempt.Answers.size(), 1u);
    EXPECT_EQ(attempt.Answers[0].Chosen, 3);
    EXPECT_TRUE(attempt.Answers[0].Right);
    // 3000 ms before the first confirmation and 2000 ms more before the second make 5. Restarting
    // the timing at the first one would give 2.
    EXPECT_EQ(attempt.Answers[0].Seconds, 5) << "timed from when the question first showed";
    EXPECT_EQ(attempt.Right, 1);
}

// SettingsUsable changes the line for a pending result only. The two rows for a lost one expect
// the same words.
struct LineCase {
    const char* Label;
    AttemptPostOutcome Outcome;
    bool SettingsUsable;
    std::string Line; // UTF-8; empty for none
};

void PrintTo(const LineCase& Row, std::ostream* Out) { *Out << Row.Label; }

class LineUnderTheFace : public ::testing::TestWithParam<LineCase> { };

TEST_P(LineUnderTheFace, SaysWhereTheAttemptWentUnlessItReachedTheTeacher)
{
    AttemptPostResult result;
    result.Outcome = GetParam().Outcome;
    EXPECT_EQ(
        Utf8FromProgramText(DeliveryLine(result, GetParam().SettingsUsable)), GetParam().Line);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, LineUnderTheFace,
    ::testing::Values(LineCase { "Delivered", AttemptPostOutcome::Delivered, true, "" },
        LineCase { "Pending", AttemptPostOutcome::Pending, true,
            "Результат сохранён на этом компьютере и будет передан учителю позже." },
        LineCase { "PendingForTheSettings", AttemptPostOutcome::Pending, false,
            "Настройки результатов неисправны: результат сохранён на этом компьютере." },
        LineCase { "Lost", AttemptPostOutcome::Lost, true,
            "Результат не удалось сохранить: сообщите об этом учителю." },
        LineCase { "LostForTheSettings", AttemptPostOutcome::Lost, false,
            "Результат не удалось сохранить: сообщите об этом учителю." }),
    [](const auto& Info) { return std::string(Info.param.Label); });

TEST_F(RecordedPass, TheLineStandsAtTheFootOfTheFaceAndTakesNoPointer)
{
    AnswerEach({ 1, 2, 3, 4, 1, 2, 3, 4 }, std::vector<int64_t>(8, 1000));
    TForm1& window = m_Host->Window();
    // Taken after the pass has ended, so the face's own controls are already counted and the
    // difference is the line alone.
    const size_t before = window.Controls().size();
    AttemptPostResult pending;
    pending.Outcome = AttemptPostOutcome::Pending;
    ShowDeliveryLine(window, DeliveryLine(pending, true));
    ASSERT_EQ(window.Controls().size(), before + 1);
    auto* line = dynamic_cast<TLabel*>(window.Controls().back());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Caption(), DeliveryLine(pending, true));
    EXPECT_TRUE(line->Transparent());
    EXPECT_TRUE(line->Visible());
    // The label's bottom edge must lie within the last 14 pixels of the client area: for a height
    // of 400, between 386 and 400.
    EXPECT_GE(line->Top() + line->Height(), window.ClientHeight() - 14);
    EXPECT_LE(line->Top() + line->Height(), window.ClientHeight());
}
}
