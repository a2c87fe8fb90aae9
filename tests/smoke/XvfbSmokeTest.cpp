// Starts build/quiz under an Xvfb of the test's own, in a fresh folder holding a quiz, and looks
// at the mapped window from outside: where it stands, how large it is, what colour its strips are.
#include "ScrambledQuizFile.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

std::optional<std::string> FindProgram(const std::string& Name)
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / Name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return std::nullopt;
}

// The test's environment with Overrides set (NAME=value each).
std::vector<std::string> Environment(const std::vector<std::string>& Overrides)
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        const std::string name = text.substr(0, text.find('='));
        bool overridden = false;
        for (const std::string& o : Overrides)
            overridden = overridden || o.substr(0, o.find('=')) == name;
        if (!overridden)
            result.push_back(text);
    }
    result.insert(result.end(), Overrides.begin(), Overrides.end());
    return result;
}

// Starts Argv with the given environment; its standard output goes to OutFd (or /dev/null when
// negative), its standard error to ErrorPath. KeepFd stays open in the child.
pid_t Spawn(const std::vector<std::string>& Argv, const std::vector<std::string>& Env, int OutFd,
    const std::string& ErrorPath, int KeepFd = -1)
{
    std::vector<char*> argv;
    for (const std::string& a : Argv)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : Env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    // In the child: only async-signal-safe calls until exec.
    const int devNull = ::open("/dev/null", O_RDWR);
    ::dup2(devNull, 0);
    ::dup2(OutFd >= 0 ? OutFd : devNull, 1);
    const int errors = ::open(ErrorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(errors >= 0 ? errors : devNull, 2);
    for (int fd = 3; fd < 256; ++fd) {
        if (fd != KeepFd)
            ::close(fd);
    }
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
}

// Waits for the child to end, at most Limit; true when it has ended and been reaped.
bool Reap(pid_t Child, std::chrono::milliseconds Limit, int* Status = nullptr)
{
    const auto until = Clock::now() + Limit;
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(Child, &status, WNOHANG);
        if (done == Child || (done < 0 && errno == ECHILD)) {
            if (Status)
                *Status = status;
            return true;
        }
        if (Clock::now() >= until)
            return false;
        std::this_thread::sleep_for(10ms);
    }
}

// A started process that is ended, politely and then not, when the test is done with it.
class Child {
public:
    explicit Child(pid_t Pid)
        : m_Pid(Pid)
    {
    }
    ~Child() { Stop(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t Pid() const { return m_Pid; }
    bool Running()
    {
        if (m_Pid <= 0)
            return false;
        if (Reap(m_Pid, 0ms)) {
            m_Pid = -1;
            return false;
        }
        return true;
    }
    void Stop()
    {
        if (!Running())
            return;
        ::kill(m_Pid, SIGTERM);
        if (!Reap(m_Pid, 5000ms)) {
            ::kill(m_Pid, SIGKILL);
            Reap(m_Pid, 5000ms);
        }
        m_Pid = -1;
    }

private:
    pid_t m_Pid;
};

struct Output {
    bool Finished = false;
    int ExitCode = -1;
    std::string Text;
};

// Runs a short command to its end, at most Limit, and gives back what it printed.
Output RunToEnd(const std::vector<std::string>& Argv, const std::vector<std::string>& Env,
    const std::string& ErrorPath, std::chrono::milliseconds Limit = 10000ms)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    const pid_t pid = Spawn(Argv, Env, pipeEnds[1], ErrorPath);
    ::close(pipeEnds[1]);
    Child child(pid);
    Output out;
    const auto until = Clock::now() + Limit;
    char buffer[65536];
    for (;;) {
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        if (left <= 0ms)
            break;
        pollfd waitFor { pipeEnds[0], POLLIN, 0 };
        if (::poll(&waitFor, 1, static_cast<int>(left.count())) <= 0)
            break;
        const ssize_t count = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (count <= 0)
            break;
        out.Text.append(buffer, static_cast<size_t>(count));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    if (Reap(pid,
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()) + 100ms,
            &status)) {
        out.Finished = true;
        out.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return out;
}

// Xvfb's own choice of a free display, which it writes to the descriptor given by -displayfd.
std::optional<std::string> ReadDisplay(int Fd, std::chrono::milliseconds Limit)
{
    std::string text;
    const auto until = Clock::now() + Limit;
    while (text.find('\n') == std::string::npos) {
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        pollfd waitFor { Fd, POLLIN, 0 };
        if (left <= 0ms || ::poll(&waitFor, 1, static_cast<int>(left.count())) <= 0)
            return std::nullopt;
        char buffer[64];
        const ssize_t count = ::read(Fd, buffer, sizeof buffer);
        if (count <= 0)
            return std::nullopt;
        text.append(buffer, static_cast<size_t>(count));
    }
    return ":" + text.substr(0, text.find('\n'));
}

// The number after Label in xwininfo's report, or nullopt.
std::optional<int> Field(const std::string& Report, const std::string& Label)
{
    const size_t at = Report.find(Label);
    if (at == std::string::npos)
        return std::nullopt;
    return std::atoi(Report.c_str() + at + Label.size());
}

struct Screenshot {
    int Width = 0;
    int Height = 0;
    std::string Rgb;

    // Red, green and blue at a point, as "r,g,b".
    std::string At(int X, int Y) const
    {
        const size_t i
            = (static_cast<size_t>(Y) * static_cast<size_t>(Width) + static_cast<size_t>(X)) * 3;
        if (X < 0 || Y < 0 || X >= Width || Y >= Height || i + 2 >= Rgb.size())
            return "outside";
        return std::to_string(static_cast<unsigned char>(Rgb[i])) + ","
            + std::to_string(static_cast<unsigned char>(Rgb[i + 1])) + ","
            + std::to_string(static_cast<unsigned char>(Rgb[i + 2]));
    }
};

// A binary PPM (P6, 8 bits per channel) as import writes it.
std::optional<Screenshot> ReadPpm(const std::string& Bytes)
{
    std::istringstream in(Bytes);
    std::string magic;
    int maxValue = 0;
    Screenshot shot;
    in >> magic >> shot.Width >> shot.Height >> maxValue;
    if (magic != "P6" || maxValue != 255 || !in)
        return std::nullopt;
    in.get();
    shot.Rgb.assign(std::istreambuf_iterator<char>(in), {});
    if (shot.Rgb.size() < static_cast<size_t>(shot.Width) * static_cast<size_t>(shot.Height) * 3)
        return std::nullopt;
    return shot;
}

std::string FileText(const std::filesystem::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> PlainQuiz()
{
    std::vector<std::string> lines;
    for (int n = 1; n <= 8; ++n) {
        lines.push_back(std::string("Question ").append(std::to_string(n)));
        for (int a = 1; a <= 4; ++a)
            lines.push_back(
                std::string(a == 1 ? "+" : "-").append("Answer ").append(std::to_string(a)));
    }
    return lines;
}

TEST(XvfbSmoke, WindowMapsAtItsPlaceWithItsClientSizeAndSkyBlueStrips)
{
    const std::optional<std::string> xvfb = FindProgram("Xvfb");
    const std::optional<std::string> xwininfo = FindProgram("xwininfo");
    if (!xvfb || !xwininfo)
        GTEST_SKIP() << "needs Xvfb and xwininfo (packages xvfb and x11-utils)";
    TemporaryFolder folder;
    folder.WriteFile("test", ScrambledQuizFile(PlainQuiz()));
    const std::string logs = folder.Path().string();

    int displayPipe[2];
    ASSERT_EQ(::pipe(displayPipe), 0);
    Child server(Spawn({ *xvfb, "-displayfd", std::to_string(displayPipe[1]), "-screen", "0",
                           "1280x1024x24", "-nolisten", "tcp", "-noreset" },
        Environment({}), -1, logs + "/xvfb.log", displayPipe[1]));
    ::close(displayPipe[1]);
    const std::optional<std::string> display = ReadDisplay(displayPipe[0], 15000ms);
    ::close(displayPipe[0]);
    ASSERT_TRUE(display) << "Xvfb gave no display: " << FileText(logs + "/xvfb.log");

    const std::vector<std::string> env
        = Environment({ "DISPLAY=" + *display, "QT_QPA_PLATFORM=xcb" });
    Child program(Spawn({ QUIZ_PROGRAM }, env, -1, logs + "/quiz.log"));

    // Bounded wait for the window to be mapped.
    std::string report;
    const auto until = Clock::now() + 20s;
    while (Clock::now() < until) {
        const Output info = RunToEnd(
            { *xwininfo, "-display", *display, "-name", "Тест" }, env, logs + "/xwininfo.log");
        if (info.Finished && info.ExitCode == 0
            && info.Text.find("IsViewable") != std::string::npos) {
            report = info.Text;
            break;
        }
        ASSERT_TRUE(program.Running()) << "quiz ended early: " << FileText(logs + "/quiz.log");
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_FALSE(report.empty()) << "no window \"Тест\" was mapped: "
                                 << FileText(logs + "/quiz.log");
    EXPECT_EQ(Field(report, "Absolute upper-left X:"), 444) << report;
    EXPECT_EQ(Field(report, "Absolute upper-left Y:"), 208) << report;
    EXPECT_EQ(Field(report, "Width:"), 688) << report;
    EXPECT_EQ(Field(report, "Height:"), 446) << report;

    const std::optional<std::string> import = FindProgram("import");
    if (!import)
        GTEST_SKIP() << "the strips' colours need ImageMagick's import";
    // The first paint may come a moment after the mapping: look again until it is there.
    std::vector<std::string> strips;
    const auto paintedBy = Clock::now() + 10s;
    for (;;) {
        const Output shot
            = RunToEnd({ *import, "-display", *display, "-window", "root", "-depth", "8", "ppm:-" },
                env, logs + "/import.log");
        const std::optional<Screenshot> screen = shot.Finished ? ReadPpm(shot.Text) : std::nullopt;
        strips.clear();
        for (int i = 1; i <= 4 && screen; ++i)
            strips.push_back(screen->At(444 + 50 + 575, 208 + 50 * i + 130 + 3));
        if (strips == std::vector<std::string>(4, "166,202,240") || Clock::now() >= paintedBy)
            break;
        std::this_thread::sleep_for(200ms);
    }
    EXPECT_EQ(strips, std::vector<std::string>(4, "166,202,240"))
        << "import: " << FileText(logs + "/import.log");
    program.Stop();
    server.Stop();
    EXPECT_FALSE(program.Running());
    EXPECT_FALSE(server.Running());
}
}
