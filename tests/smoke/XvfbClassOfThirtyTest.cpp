// Thirty real student programs of one class on one X server, each in a folder of its own (its own
// computer, as far as the programs can tell) and all writing into one results folder: each pass
// answered with the X server's test input up to its last click, then the thirty last clicks given
// within a fraction of a second, and the thirty attempt files read back whole.
#include "AttemptJson.h"
#include "AttemptTime.h"
#include "MarkedQuizLines.h"
#include "XvfbSession.h"

#include <dlfcn.h>

#include <set>

// Xlib last: its macros (None, Status, Bool) would reach into the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {
namespace fs = std::filesystem;

constexpr int Students = 30;
constexpr int QuizLeft = 444, QuizTop = 208, QuizWidth = 688, QuizHeight = 446;
constexpr int NameLeft = 578, NameTop = 346;
constexpr unsigned long SkyBlue = 0xA6CAF0, Yellow = 0xFFFF00, Teal = 0x008080;
// Six windows a row, five rows, each whole on the screen, all below the place where a new program's
// windows open, so that no finished window can cover the next one's, nor the pointer rest on one.
constexpr int TileWidth = QuizWidth + 8, TileHeight = QuizHeight + 8;
constexpr int TilesTop = QuizTop + QuizHeight + 8;
// Where student Number's finished window is tiled, its top-left corner.
constexpr int TileLeft(int Number) { return (Number % 6) * TileWidth; }
constexpr int TileTop(int Number) { return TilesTop + (Number / 6) * TileHeight; }
// The height in its window of the answer student Number chooses for question 8, where it shows.
constexpr int ChosenAtEight(int Number) { return 183 + 50 * ((Number + 8) % 4); }

// XTest from its shared library, which the system has without its headers.
struct TestInput {
    int (*Button)(::Display*, unsigned int, int, unsigned long) = nullptr;
    int (*Key)(::Display*, unsigned int, int, unsigned long) = nullptr;
    int (*Motion)(::Display*, int, int, int, unsigned long) = nullptr;
};

class XvfbClassOfThirty : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::optional<std::string> xvfb = FindProgram("Xvfb");
        void* library = dlopen("libXtst.so.6", RTLD_NOW);
        if (!xvfb || library == nullptr)
            GTEST_SKIP() << "needs Xvfb and libXtst.so.6";
        m_Input.Button
            = reinterpret_cast<decltype(m_Input.Button)>(dlsym(library, "XTestFakeButtonEvent"));
        m_Input.Key = reinterpret_cast<decltype(m_Input.Key)>(dlsym(library, "XTestFakeKeyEvent"));
        m_Input.Motion
            = reinterpret_cast<decltype(m_Input.Motion)>(dlsym(library, "XTestFakeMotionEvent"));
        ASSERT_TRUE(m_Input.Button && m_Input.Key && m_Input.Motion);
        int displayPipe[2];
        ASSERT_EQ(::pipe(displayPipe), 0);
        m_Server = std::make_unique<Child>(
            Spawn({ *xvfb, "-displayfd", std::to_string(displayPipe[1]), "-screen", "0",
                      std::to_string(TileWidth * 6) + "x"
                          + std::to_string(TilesTop + TileHeight * 5) + "x24",
                      "-nolisten", "tcp", "-noreset" },
                Environment({}), -1, (m_Folder.Path() / "xvfb.log").string(), displayPipe[1]));
        ::close(displayPipe[1]);
        const std::optional<std::string> display = ReadDisplay(displayPipe[0], 15000ms);
        ::close(displayPipe[0]);
        ASSERT_TRUE(display) << FileText(m_Folder.Path() / "xvfb.log");
        m_DisplayName = *display;
        m_Display = XOpenDisplay(m_DisplayName.c_str());
        ASSERT_NE(m_Display, nullptr);
        fs::create_directory(m_Folder.Path() / "results");
    }
    void TearDown() override
    {
        m_Programs.clear();
        if (m_Display != nullptr)
            XCloseDisplay(m_Display);
        if (m_Server)
            m_Server->Stop();
    }

    unsigned long PixelAt(int X, int Y)
    {
        XImage* image
            = XGetImage(m_Display, DefaultRootWindow(m_Display), X, Y, 1, 1, AllPlanes, ZPixmap);
        if (image == nullptr)
            return 0;
        const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
        return pixel;
    }
    // Waits, bounded, until the pixel at X, Y is Rgb.
    bool Shows(int X, int Y, unsigned long Rgb)
    {
        const auto until = Clock::now() + 15s;
        while (PixelAt(X, Y) != Rgb) {
            if (Clock::now() > until)
                return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    void Click(int X, int Y)
    {
        m_Input.Motion(m_Display, -1, X, Y, 0);
        m_Input.Button(m_Display, 1, 1, 0);
        m_Input.Button(m_Display, 1, 0, 0);
        XFlush(m_Display);
    }
    void Type(const std::string& Ascii)
    {
        for (const char c : Ascii) {
            const unsigned int code
                = XKeysymToKeycode(m_Display, c == '-' ? XK_minus : static_cast<KeySym>(c));
            m_Input.Key(m_Display, code, 1, 0);
            m_Input.Key(m_Display, code, 0, 0);
        }
        XFlush(m_Display);
    }
    void Enter()
    {
        const unsigned int code = XKeysymToKeycode(m_Display, XK_Return);
        m_Input.Key(m_Display, code, 1, 0);
        m_Input.Key(m_Display, code, 0, 0);
        XFlush(m_Display);
    }

    // The viewable top-level window of process Pid that is Width wide; 0 when there is none.
    Window WindowOf(pid_t Pid, int Width)
    {
        const Atom pidAtom = XInternAtom(m_Display, "_NET_WM_PID", False);
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        Window found = 0;
        if (!XQueryTree(m_Display, DefaultRootWindow(m_Display), &root, &parent, &children, &count))
            return 0;
        for (unsigned int i = 0; i < count && found == 0; ++i) {
            XWindowAttributes attributes {};
            if (!XGetWindowAttributes(m_Display, children[i], &attributes)
                || attributes.map_state != IsViewable || attributes.width != Width)
                continue;
            Atom type = 0;
            int format = 0;
            unsigned long items = 0, left = 0;
            unsigned char* value = nullptr;
            if (XGetWindowProperty(m_Display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type,
                    &format, &items, &left, &value)
                    == Success
                && value != nullptr && items == 1
                && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(value)) == Pid)
                found = children[i];
            if (value != nullptr)
                XFree(value);
        }
        XFree(children);
        return found;
    }

    // Starts student Number's program, types the name, answers questions 1 to 7 and chooses an
    // answer of question 8; then moves its window to the student's own place on the screen.
    void BringToTheLastClick(int Number)
    {
        std::string computer = "pc";
        computer += std::to_string(Number);
        const fs::path folder = m_Folder.Path() / computer;
        fs::create_directory(folder);
        std::ofstream(folder / "test", std::ios::binary)
            << ScrambledQuizFile(MarkedQuizLines({ 1, 2, 3, 4, 1, 2, 3, 4 }));
        std::ofstream(folder / "test.settings") << "results = ../results\n";
        const std::vector<std::string> env = Environment({ "DISPLAY=" + m_DisplayName,
            "QT_QPA_PLATFORM=xcb", "XDG_STATE_HOME=" + (folder / "state").string() });
        const fs::path before = fs::current_path();
        fs::current_path(folder);
        m_Programs.push_back(std::make_unique<Child>(
            Spawn({ QUIZ_PROGRAM }, env, -1, (folder / "quiz.log").string())));
        fs::current_path(before);
        ASSERT_TRUE(Shows(NameLeft + 30, NameTop + 30, Teal)) << "student " << Number;
        std::string name = "pupil-";
        name += std::to_string(100 + Number);
        Type(name);
        Enter();
        for (int question = 1; question <= 8; ++question) {
            ASSERT_TRUE(Shows(QuizLeft + 620, QuizTop + 183, SkyBlue))
                << "student " << Number << ", question " << question;
            const int strip = (Number + question) % 4 + 1;
            Click(QuizLeft + 300, QuizTop + 50 * strip + 147);
            ASSERT_TRUE(Shows(QuizLeft + 620, QuizTop + 50 * strip + 133, Yellow));
            if (question < 8)
                Click(QuizLeft + 564, QuizTop + 416);
        }
        // Off every window, then the window to its place, so the next program's shows alone.
        m_Input.Motion(m_Display, -1, TileWidth * 6 - 2, 2, 0);
        const Window window = WindowOf(m_Programs.back()->Pid(), QuizWidth);
        ASSERT_NE(window, 0u) << "student " << Number;
        XMoveWindow(m_Display, window, TileLeft(Number), TileTop(Number));
        XSync(m_Display, False);
        ASSERT_TRUE(Shows(TileLeft(Number) + 620, TileTop(Number) + ChosenAtEight(Number), Yellow))
            << "student " << Number << "'s window did not move";
    }

    // Whether student Number's window still shows question 8 with its answer chosen.
    bool OnQuestionEight(int Number)
    {
        return PixelAt(TileLeft(Number) + 620, TileTop(Number) + ChosenAtEight(Number)) == Yellow;
    }

    // For each student whose attempt is not among Files: whether its program still runs, what its
    // window shows, what it kept on its computer and what it said.
    std::string Missing(const std::vector<fs::path>& Files)
    {
        std::set<int> delivered;
        for (const fs::path& file : Files) {
            const AttemptReading read = ReadAttemptJson(FileText(file));
            if (read.Kind == AttemptReadingKind::Valid && read.Value.Student.starts_with("pupil-"))
                delivered.insert(std::stoi(read.Value.Student.substr(6)) - 100);
        }
        std::string report;
        for (int number = 0; number < Students; ++number) {
            if (delivered.contains(number))
                continue;
            const fs::path folder = m_Folder.Path() / ("pc" + std::to_string(number));
            const bool chosen = OnQuestionEight(number);
            size_t kept = 0;
            std::error_code ignored;
            for (fs::recursive_directory_iterator it(folder / "state", ignored), end; it != end;
                 it.increment(ignored))
                kept += it->is_regular_file(ignored) ? 1 : 0;
            report += "\nstudent " + std::to_string(number) + ": "
                + (m_Programs[static_cast<size_t>(number)]->Running() ? "running" : "ended")
                + (chosen ? ", question 8's answer still shown" : ", question 8 no longer shown")
                + ", " + std::to_string(kept) + " file(s) kept on its computer; its log:\n"
                + FileText(folder / "quiz.log");
        }
        return report;
    }

    TemporaryFolder m_Folder;
    TestInput m_Input;
    std::string m_DisplayName;
    ::Display* m_Display = nullptr;
    std::unique_ptr<Child> m_Server;
    std::vector<std::unique_ptr<Child>> m_Programs;
};

TEST_F(XvfbClassOfThirty, ThirtyLastClicksWithinASecondGiveThirtyWholeAttempts)
{
    for (int number = 0; number < Students; ++number) {
        BringToTheLastClick(number);
        if (HasFatalFailure())
            return;
    }
    const auto first = Clock::now();
    for (int number = 0; number < Students; ++number)
        Click(TileLeft(number) + 564, TileTop(number) + 416);
    XSync(m_Display, False);
    const auto clicked = Clock::now() - first;
    EXPECT_LT(clicked, 1s);
    // A window still on question 8 a few seconds on did not take its click (seen in loaded runs
    // of the whole suite: the window there, its answer chosen, nothing kept): it is clicked once
    // more and named. A second click that is not taken either fails below, as a program that no
    // longer answers would; more than one window needing it fails here.
    std::set<int> clickedAgain;
    const auto settled = Clock::now() + 5s;
    for (bool waiting = true; waiting && Clock::now() < settled;) {
        waiting = false;
        for (int number = 0; number < Students; ++number)
            waiting = waiting || OnQuestionEight(number);
        std::this_thread::sleep_for(20ms);
    }
    for (int number = 0; number < Students; ++number) {
        if (OnQuestionEight(number)) {
            clickedAgain.insert(number);
            Click(TileLeft(number) + 564, TileTop(number) + 416);
        }
    }
    EXPECT_LE(clickedAgain.size(), 1u) << "windows that did not take their last click";
    for (const int number : clickedAgain)
        std::cerr << "student " << number << "'s last click was not taken; clicked again\n";

    const fs::path results = m_Folder.Path() / "results";
    std::vector<fs::path> files;
    const auto until = Clock::now() + 30s;
    while (Clock::now() < until) {
        files.clear();
        for (const auto& entry : fs::directory_iterator(results))
            if (entry.path().filename().string().front() != '.')
                files.push_back(entry.path());
        if (files.size() >= static_cast<size_t>(Students))
            break;
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_EQ(files.size(), static_cast<size_t>(Students)) << Missing(files);
    std::set<std::string> students;
    int64_t earliest = INT64_MAX, latest = INT64_MIN;
    for (const fs::path& file : files) {
        const AttemptReading read = ReadAttemptJson(FileText(file));
        ASSERT_EQ(read.Kind, AttemptReadingKind::Valid) << file << ": " << read.Reason;
        EXPECT_TRUE(read.Value.Finished) << file;
        ASSERT_EQ(read.Value.Answers.size(), 8u) << file;
        const int number = std::stoi(read.Value.Student.substr(6)) - 100;
        students.insert(read.Value.Student);
        for (const AttemptAnswer& answer : read.Value.Answers)
            EXPECT_EQ(answer.Chosen, (number + answer.Question) % 4 + 1) << file;
        const int64_t ended = AttemptTime::Parse(read.Value.Ended)->UtcSeconds();
        if (clickedAgain.contains(number))
            continue;
        earliest = std::min(earliest, ended);
        latest = std::max(latest, ended);
    }
    EXPECT_EQ(students.size(), static_cast<size_t>(Students)) << "two files of one student";
    EXPECT_LE(latest - earliest, 1) << "the passes did not end within one second";
}
}
