#pragma once

// The real programs on a real X server: an Xvfb of each test's own, the program started in a
// fresh folder, and what a person sees looked at from outside (xwininfo, xprop, import).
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
#include <functional>
#include <memory>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

inline std::optional<std::string> FindProgram(const std::string& Name)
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
inline std::vector<std::string> Environment(const std::vector<std::string>& Overrides)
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
inline pid_t Spawn(const std::vector<std::string>& Argv, const std::vector<std::string>& Env,
    int OutFd, const std::string& ErrorPath, int KeepFd = -1)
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
inline bool Reap(pid_t Child, std::chrono::milliseconds Limit, int* Status = nullptr)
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
inline Output RunToEnd(const std::vector<std::string>& Argv, const std::vector<std::string>& Env,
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
inline std::optional<std::string> ReadDisplay(int Fd, std::chrono::milliseconds Limit)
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
    std::string display(1, ':');
    display += text.substr(0, text.find('\n'));
    return display;
}

// The number after Label in xwininfo's report, or nullopt.
inline std::optional<int> Field(const std::string& Report, const std::string& Label)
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
inline std::optional<Screenshot> ReadPpm(const std::string& Bytes)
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

inline std::string FileText(const std::filesystem::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::vector<std::string> PlainQuiz()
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

// A private Xvfb for each test, and the real program started on it in a fresh folder holding a
// quiz, looked at from outside with xwininfo, xprop and import.
class XvfbSmoke : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Xvfb = FindProgram("Xvfb");
        m_Xwininfo = FindProgram("xwininfo");
        if (!m_Xvfb || !m_Xwininfo)
            GTEST_SKIP() << "needs Xvfb and xwininfo (packages xvfb and x11-utils)";
        m_Folder.WriteFile("test", ScrambledQuizFile(PlainQuiz()));
        int displayPipe[2];
        ASSERT_EQ(::pipe(displayPipe), 0);
        m_Server = std::make_unique<Child>(
            Spawn({ *m_Xvfb, "-displayfd", std::to_string(displayPipe[1]), "-screen", "0",
                      "1280x1024x24", "-nolisten", "tcp", "-noreset" },
                Environment({}), -1, Logs() + "/xvfb.log", displayPipe[1]));
        ::close(displayPipe[1]);
        const std::optional<std::string> display = ReadDisplay(displayPipe[0], 15000ms);
        ::close(displayPipe[0]);
        ASSERT_TRUE(display) << "Xvfb gave no display: " << FileText(Logs() + "/xvfb.log");
        m_Display = *display;
        m_Env = Environment({ "DISPLAY=" + m_Display, "QT_QPA_PLATFORM=xcb" });
    }

    void TearDown() override
    {
        if (m_Program)
            m_Program->Stop();
        if (m_Server)
            m_Server->Stop();
    }

    std::string Logs() const { return m_Folder.Path().string(); }

    // Starts Program (the built quiz unless given) with Arguments, in the folder holding the quiz.
    void StartQuiz(
        const std::vector<std::string>& Arguments = {}, const std::string& Program = QUIZ_PROGRAM)
    {
        if (m_Program)
            m_Program->Stop();
        std::vector<std::string> argv { Program };
        argv.insert(argv.end(), Arguments.begin(), Arguments.end());
        const std::filesystem::path before = std::filesystem::current_path();
        std::filesystem::current_path(m_Folder.Path());
        m_Program = std::make_unique<Child>(Spawn(argv, m_Env, -1, Logs() + "/quiz.log"));
        std::filesystem::current_path(before);
    }

    // Waits, bounded, until the window "Тест" is mapped; xwininfo's report of it, or "".
    std::string MappedWindow()
    {
        const auto until = Clock::now() + 20s;
        while (Clock::now() < until) {
            const Output info = RunToEnd({ *m_Xwininfo, "-display", m_Display, "-name", "Тест" },
                m_Env, Logs() + "/xwininfo.log");
            if (info.Finished && info.ExitCode == 0
                && info.Text.find("IsViewable") != std::string::npos)
                return info.Text;
            if (!m_Program->Running())
                return "";
            std::this_thread::sleep_for(100ms);
        }
        return "";
    }

    // The whole screen, once Painted holds for it or after a bounded wait.
    std::optional<Screenshot> ScreenOnce(const std::function<bool(const Screenshot&)>& Painted)
    {
        const std::optional<std::string> import = FindProgram("import");
        if (!import)
            return std::nullopt;
        std::optional<Screenshot> screen;
        const auto paintedBy = Clock::now() + 10s;
        for (;;) {
            const Output shot = RunToEnd(
                { *import, "-display", m_Display, "-window", "root", "-depth", "8", "ppm:-" },
                m_Env, Logs() + "/import.log");
            screen = shot.Finished ? ReadPpm(shot.Text) : std::nullopt;
            if ((screen && Painted(*screen)) || Clock::now() >= paintedBy)
                return screen;
            std::this_thread::sleep_for(200ms);
        }
    }

    TemporaryFolder m_Folder;
    std::optional<std::string> m_Xvfb;
    std::optional<std::string> m_Xwininfo;
    std::string m_Display;
    std::vector<std::string> m_Env;
    std::unique_ptr<Child> m_Server;
    std::unique_ptr<Child> m_Program;
};
