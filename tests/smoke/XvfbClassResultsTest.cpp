// The real program with the teacher's results on, on a real X server: the name typed at the real
// keyboard (Cyrillic included), the test answered with the pointer, and the attempt file read
// back from the results folder; a folder that goes away mid-class, and a window closed early.
#include "AttemptJson.h"
#include "FolderNames.h"
#include "MarkedQuizLines.h"
#include "Sha256.h"
#include "XvfbSession.h"

#include <sys/stat.h>

// Xlib last: its macros (None, Status, Bool) would reach into the headers above.
#include <X11/Xlib.h>

namespace {
namespace fs = std::filesystem;

// The name window's client area and the test window's, as they stand with no window manager.
constexpr int NameLeft = 578, NameTop = 346, NameWidth = 420;
constexpr int QuizLeft = 444, QuizTop = 208, QuizWidth = 688;

// Answer 1 marked right in questions 1 to 4, answer 2 in 5 to 8.
const std::vector<int> Marks { 1, 1, 1, 1, 2, 2, 2, 2 };

class XvfbClassResults : public XvfbSmoke {
protected:
    void SetUp() override
    {
        XvfbSmoke::SetUp();
        if (IsSkipped())
            return;
        m_Xdotool = FindProgram("xdotool");
        if (!m_Xdotool || !FindProgram("import"))
            GTEST_SKIP() << "needs xdotool and ImageMagick's import";
        m_Quiz = ScrambledQuizFile(MarkedQuizLines(Marks));
        m_Folder.WriteFile("test", m_Quiz);
        m_Folder.WriteFile("test.settings", "results = results\n");
        fs::create_directory(Results());
        m_Env = Environment({ "DISPLAY=" + m_Display, "QT_QPA_PLATFORM=xcb",
            "XDG_STATE_HOME=" + (m_Folder.Path() / "state").string() });
        // A Russian keyboard, as in a Russian classroom: xdotool then finds every letter of the
        // names on a key, instead of remapping a spare key for each, a change the program may
        // see only after the key it was made for.
        if (const std::optional<std::string> setxkbmap = FindProgram("setxkbmap")) {
            const Output set = RunToEnd(
                { *setxkbmap, "-display", m_Display, "ru" }, m_Env, Logs() + "/setxkbmap.log");
            ASSERT_TRUE(set.Finished && set.ExitCode == 0) << FileText(Logs() + "/setxkbmap.log");
        }
    }

    fs::path Results() const { return m_Folder.Path() / "results"; }
    fs::path Pending() const { return m_Folder.Path() / "state" / "quiz" / "pending-attempts"; }

    void Xdotool(const std::vector<std::string>& Arguments)
    {
        std::vector<std::string> argv { *m_Xdotool };
        argv.insert(argv.end(), Arguments.begin(), Arguments.end());
        const Output done = RunToEnd(argv, m_Env, Logs() + "/xdotool.log");
        ASSERT_TRUE(done.Finished && done.ExitCode == 0) << FileText(Logs() + "/xdotool.log");
    }
    void ClickAt(int X, int Y)
    {
        Xdotool({ "mousemove", "--sync", std::to_string(X), std::to_string(Y), "click", "1" });
    }

    // Waits, bounded, for the window "Тест" of that width; its xwininfo report, or "".
    std::string WindowOfWidth(int Width)
    {
        const auto until = Clock::now() + 20s;
        while (Clock::now() < until && m_Program->Running()) {
            const Output info = RunToEnd({ *m_Xwininfo, "-display", m_Display, "-name", "Тест" },
                m_Env, Logs() + "/xwininfo.log");
            if (info.Finished && info.ExitCode == 0
                && info.Text.find("IsViewable") != std::string::npos
                && Field(info.Text, "Width:") == Width)
                return info.Text;
            std::this_thread::sleep_for(50ms);
        }
        return "";
    }

    // Types Name into the name window's field and starts with Enter; true once the test window
    // shows its first question.
    bool StartAs(const std::string& Name)
    {
        m_Answered = 0;
        if (WindowOfWidth(NameWidth).empty())
            return false;
        ClickAt(NameLeft + 200, NameTop + 91);
        Xdotool({ "type", "--delay", "20", Name });
        Xdotool({ "key", "Return" });
        return !WindowOfWidth(QuizWidth).empty() && ScreenOnce(StripsSkyBlue).has_value();
    }

    static std::string Pixel(const Screenshot& Screen, int X, int Y)
    {
        return Screen.At(QuizLeft + X, QuizTop + Y);
    }
    static bool StripsSkyBlue(const Screenshot& Screen)
    {
        for (int i = 1; i <= 4; ++i)
            if (Pixel(Screen, 620, 50 * i + 133) != "166,202,240")
                return false;
        return true;
    }
    // Between the face's eyes and its mouth, where no strip of a question ever is.
    static bool FaceShown(const Screenshot& Screen)
    {
        return Pixel(Screen, 332, 272) == "255,255,0";
    }

    // Answers the questions shown from now on with the pointer: strip Chosen[i], then the button.
    void AnswerByPointer(const std::vector<int>& Chosen)
    {
        for (size_t i = 0; i < Chosen.size(); ++i) {
            const int strip = Chosen[i];
            ClickAt(QuizLeft + 300, QuizTop + 50 * strip + 147);
            const auto picked = [strip](const Screenshot& Screen) {
                return Pixel(Screen, 620, 50 * strip + 133) == "255,255,0";
            };
            const std::optional<Screenshot> shown = ScreenOnce(picked);
            ASSERT_TRUE(shown && picked(*shown))
                << "strip " << strip << " of question " << i + 1 << " was not chosen";
            ClickAt(QuizLeft + 564, QuizTop + 416);
            const bool last = ++m_Answered == 8;
            const std::optional<Screenshot> next = ScreenOnce(last ? FaceShown : StripsSkyBlue);
            ASSERT_TRUE(next && (last ? FaceShown(*next) : StripsSkyBlue(*next)))
                << "question " << i + 1 << " did not move on";
        }
        PointerOff();
    }

    // The pointer off the window (no hover, no hint); each time to another corner pixel, since
    // --sync waits for a movement.
    void PointerOff()
    {
        m_Corner = m_Corner == 5 ? 7 : 5;
        Xdotool({ "mousemove", "--sync", std::to_string(m_Corner), std::to_string(m_Corner) });
    }

    // Whether a line of text stands at the face's foot, right of the credit line.
    // The result screen shown, its face underlined, and the attempt kept on this computer as
    // Student's; Kept is the attempt read.
    void ExpectShownAndKeptHere(const std::string& Student, AttemptReading& Kept)
    {
        const std::optional<Screenshot> face = ScreenOnce(LineUnderFace);
        ASSERT_TRUE(face);
        EXPECT_TRUE(LineUnderFace(*face)) << "no line under the face";
        Kept = ReadAttemptJson(OneAttemptIn(Pending()));
        ASSERT_EQ(Kept.Kind, AttemptReadingKind::Valid) << Kept.Reason;
        EXPECT_EQ(Kept.Value.Student, Student);
    }

    static bool LineUnderFace(const Screenshot& Screen)
    {
        int dark = 0;
        for (int y = 434; y < 446; ++y)
            for (int x = 450; x < 684; ++x) {
                const std::string rgb = Pixel(Screen, x, y);
                dark += rgb == "0,0,0" ? 1 : 0;
            }
        return dark > 20;
    }

    // The one attempt file in Folder, waiting for it, bounded; empty when none or several came.
    static std::string OneAttemptIn(const fs::path& Folder)
    {
        const auto until = Clock::now() + 15s;
        std::vector<fs::path> files;
        while (Clock::now() < until) {
            files = AttemptFilesIn(Folder);
            if (!files.empty())
                break;
            std::this_thread::sleep_for(50ms);
        }
        return files.size() == 1 ? FileText(files[0]) : "";
    }

    // The kept copy goes only after the delivered one is whole, so it lags the results folder.
    static bool EmptiesSoon(const fs::path& Folder)
    {
        const auto until = Clock::now() + 15s;
        while (FilesIn(Folder) != 0 && Clock::now() < until)
            std::this_thread::sleep_for(50ms);
        return FilesIn(Folder) == 0;
    }

    // What a window manager's close button sends.
    void AskToClose(const std::string& Report)
    {
        const std::string label = "Window id: ";
        const unsigned long id
            = std::stoul(Report.substr(Report.find(label) + label.size()), nullptr, 16);
        ::Display* display = XOpenDisplay(m_Display.c_str());
        ASSERT_NE(display, nullptr);
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = id;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0]
            = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, id, False, NoEventMask, &event);
        XFlush(display);
        XCloseDisplay(display);
    }

    bool Ends()
    {
        const auto until = Clock::now() + 15s;
        while (m_Program->Running() && Clock::now() < until)
            std::this_thread::sleep_for(20ms);
        return !m_Program->Running();
    }

    std::optional<std::string> m_Xdotool;
    std::string m_Quiz;
    // The questions confirmed in this pass.
    int m_Answered = 0;
    int m_Corner = 5;
};

std::vector<std::vector<int>> Answers(const Attempt& Value)
{
    std::vector<std::vector<int>> rows;
    for (const AttemptAnswer& a : Value.Answers)
        rows.push_back({ a.Question, a.Chosen, a.Right ? 1 : 0 });
    return rows;
}

const std::vector<int> Chosen { 1, 2, 1, 1, 2, 3, 2, 4 };
const std::vector<std::vector<int>> ChosenRows { { 1, 1, 1 }, { 2, 2, 0 }, { 3, 1, 1 }, { 4, 1, 1 },
    { 5, 2, 1 }, { 6, 3, 0 }, { 7, 2, 1 }, { 8, 4, 0 } };

TEST_F(XvfbClassResults, TheTypedNameAndAPassByPointerReachTheResultsFolderWhole)
{
    StartQuiz();
    ASSERT_TRUE(StartAs("Иванова Мария")) << FileText(Logs() + "/quiz.log");
    AnswerByPointer(Chosen);
    if (HasFatalFailure())
        return;
    const AttemptReading read = ReadAttemptJson(OneAttemptIn(Results()));
    ASSERT_EQ(read.Kind, AttemptReadingKind::Valid) << read.Reason;
    const Attempt& attempt = read.Value;
    EXPECT_EQ(attempt.Student, "Иванова Мария");
    EXPECT_EQ(attempt.Quiz, QuizFingerprint(m_Quiz));
    EXPECT_TRUE(attempt.Finished);
    EXPECT_EQ(Answers(attempt), ChosenRows);
    EXPECT_EQ(attempt.Right, 5);
    EXPECT_EQ(attempt.Grade, ResultGrade::Good);
    EXPECT_FALSE(attempt.Computer.empty());
    EXPECT_FALSE(attempt.Account.empty());
    EXPECT_EQ(FilesIn(Results()), 1u) << "a partial file was left beside it";
    // Delivered: nothing under the face.
    const std::optional<Screenshot> face = ScreenOnce(FaceShown);
    ASSERT_TRUE(face);
    EXPECT_FALSE(LineUnderFace(*face));
}

struct FaultCase {
    const char* Name;
    std::function<void(const fs::path&)> Break;
    bool NeedsOrdinaryUser; // root writes into a read-only folder all the same
};

void PrintTo(const FaultCase& Row, std::ostream* Out) { *Out << Row.Name; }

class XvfbResultsFault : public XvfbClassResults,
                         public ::testing::WithParamInterface<FaultCase> { };

// The folder goes mid-class: the face shows all the same, the attempt is kept on this computer
// and the line says so; the next start, with the folder back, moves it there.
TEST_P(XvfbResultsFault, TheAttemptWaitsOnThisComputerAndReachesTheFolderAtTheNextStart)
{
    if (GetParam().NeedsOrdinaryUser && ::geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder";
    StartQuiz();
    ASSERT_TRUE(StartAs("Петров Пётр")) << FileText(Logs() + "/quiz.log");
    AnswerByPointer({ 1, 1, 1 });
    GetParam().Break(Results());
    AnswerByPointer({ 2, 2, 2, 2, 1 });
    if (HasFatalFailure())
        return;
    AttemptReading kept;
    ExpectShownAndKeptHere("Петров Пётр", kept);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(kept.Value.Right, 6);

    std::error_code ignored;
    fs::permissions(Results(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(Results(), ignored);
    fs::create_directory(Results());
    StartQuiz();
    const AttemptReading delivered = ReadAttemptJson(OneAttemptIn(Results()));
    ASSERT_EQ(delivered.Kind, AttemptReadingKind::Valid) << delivered.Reason;
    EXPECT_EQ(delivered.Value.Student, "Петров Пётр");
    EXPECT_TRUE(EmptiesSoon(Pending())) << "the delivered attempt is still kept on this computer";
    // Closing the name window writes nothing more.
    const std::string name = WindowOfWidth(NameWidth);
    ASSERT_FALSE(name.empty());
    AskToClose(name);
    ASSERT_TRUE(Ends());
    EXPECT_EQ(FilesIn(Results()), 1u);
}

INSTANTIATE_TEST_SUITE_P(Folders, XvfbResultsFault,
    ::testing::Values(
        FaultCase { "Removed", [](const fs::path& Folder) { fs::remove_all(Folder); }, false },
        FaultCase { "ReplacedByAFile",
            [](const fs::path& Folder) {
                fs::remove_all(Folder);
                std::ofstream(Folder) << "not a folder";
            },
            false },
        FaultCase {
            "ReadOnly", [](const fs::path& Folder) { ::chmod(Folder.c_str(), 0555); }, true }),
    [](const auto& Info) { return std::string(Info.param.Name); });

// A settings file that names no folder still asks the name, keeps the attempt on this computer
// and says so: a teacher who asked for results never loses one silently.
TEST_F(XvfbClassResults, SettingsNamingNoFolderKeepTheAttemptHereAndSaySo)
{
    m_Folder.WriteFile("test.settings", "# results =\nfolder = results\n");
    StartQuiz();
    ASSERT_TRUE(StartAs("Сидоров")) << FileText(Logs() + "/quiz.log");
    AnswerByPointer(Chosen);
    if (HasFatalFailure())
        return;
    AttemptReading kept;
    ExpectShownAndKeptHere("Сидоров", kept);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(FilesIn(Results()), 0u);
}

TEST_F(XvfbClassResults, AWindowClosedBeforeTheFaceDeliversTheAnswersSoFarUnfinished)
{
    StartQuiz();
    ASSERT_TRUE(StartAs("Сидоров")) << FileText(Logs() + "/quiz.log");
    AnswerByPointer({ 1, 3, 1 });
    if (HasFatalFailure())
        return;
    AskToClose(WindowOfWidth(QuizWidth));
    ASSERT_TRUE(Ends()) << "the program did not end on the close";
    const AttemptReading read = ReadAttemptJson(OneAttemptIn(Results()));
    ASSERT_EQ(read.Kind, AttemptReadingKind::Valid) << read.Reason;
    EXPECT_FALSE(read.Value.Finished);
    EXPECT_EQ(Answers(read.Value),
        (std::vector<std::vector<int>> { { 1, 1, 1 }, { 2, 3, 0 }, { 3, 1, 1 } }));
    EXPECT_EQ(read.Value.Right, 2);
    EXPECT_FALSE(read.Value.Grade.has_value());
}

// The test window's client area, row by row, with the pointer off it.
std::vector<std::string> QuizClientArea(const Screenshot& Screen)
{
    std::vector<std::string> pixels;
    for (int y = QuizTop; y < QuizTop + 446; ++y)
        for (int x = QuizLeft; x < QuizLeft + QuizWidth; ++x)
            pixels.push_back(Screen.At(x, y));
    return pixels;
}

// The name window changes nothing of the test window: its first question and its face are the
// plain program's, pixel for pixel.
TEST_F(XvfbClassResults, TheTestWindowIsThePlainOnePixelForPixel)
{
    StartQuiz();
    ASSERT_TRUE(StartAs("Иванова Мария")) << FileText(Logs() + "/quiz.log");
    PointerOff();
    const std::optional<Screenshot> question = ScreenOnce(StripsSkyBlue);
    ASSERT_TRUE(question);
    AnswerByPointer({ 1, 1, 1, 1, 2, 2, 2, 2 });
    const std::optional<Screenshot> face = ScreenOnce(FaceShown);
    ASSERT_TRUE(face);

    m_Program->Stop();
    fs::remove(m_Folder.Path() / "test.settings");
    StartQuiz();
    ASSERT_FALSE(WindowOfWidth(QuizWidth).empty());
    PointerOff();
    const std::optional<Screenshot> plainQuestion = ScreenOnce(StripsSkyBlue);
    ASSERT_TRUE(plainQuestion);
    m_Answered = 0;
    AnswerByPointer({ 1, 1, 1, 1, 2, 2, 2, 2 });
    const std::optional<Screenshot> plainFace = ScreenOnce(FaceShown);
    ASSERT_TRUE(plainFace);
    EXPECT_TRUE(QuizClientArea(*question) == QuizClientArea(*plainQuestion))
        << "the first question differs from the plain program's";
    EXPECT_TRUE(QuizClientArea(*face) == QuizClientArea(*plainFace))
        << "the face differs from the plain program's";
}

// Without the settings file: the test window first, and nothing written anywhere.
TEST_F(XvfbClassResults, WithoutTheSettingsTheTestComesFirstAndNothingIsWritten)
{
    fs::remove(m_Folder.Path() / "test.settings");
    StartQuiz();
    const std::string first = MappedWindow();
    ASSERT_FALSE(first.empty()) << FileText(Logs() + "/quiz.log");
    EXPECT_EQ(Field(first, "Width:"), QuizWidth);
    AnswerByPointer(Chosen);
    AskToClose(WindowOfWidth(QuizWidth));
    ASSERT_TRUE(Ends());
    EXPECT_EQ(FilesIn(Results()), 0u);
    EXPECT_FALSE(fs::exists(m_Folder.Path() / "state"));
}
}
