// Runs quiz and minimal_window in turn, each started fresh with the first-frame probe asked to
// report and quit, and prints the medians of start-up to first frame and of peak memory, with the
// median of the paired ratios. Always exits 0: the figures are for reading, not for failing a
// build.
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
constexpr double Limit = 1.15;
constexpr int WarmUpRuns = 2;
constexpr long long RunDeadlineNs = 10'000'000'000LL;

struct RunResult {
    bool Ok = false;
    double StartupMs = 0;
    long PeakKiB = 0;
    std::string Output;
};

long long MonotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// Starts Program in Folder with the probe on, reads its stderr to the end (killing it past the
// deadline) and reaps it; the stamp it wrote and the clock read just before fork give the start-up.
RunResult RunOnce(const std::string& Program, const std::string& Folder)
{
    RunResult result;
    std::array<int, 2> pipeEnds {};
    if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0) {
        result.Output = "pipe failed";
        return result;
    }
    const long long started = MonotonicNs();
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(Folder.c_str()) != 0)
            _exit(126);
        dup2(pipeEnds[1], STDERR_FILENO);
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0)
            dup2(devNull, STDOUT_FILENO);
        setenv("QUIZ_REPORT_FIRST_FRAME", "1", 1);
        setenv("QUIZ_QUIT_AFTER_FIRST_FRAME", "1", 1);
        char* const argv[] = { const_cast<char*>(Program.c_str()), nullptr };
        execv(Program.c_str(), argv);
        _exit(127);
    }
    close(pipeEnds[1]);
    if (child < 0) {
        close(pipeEnds[0]);
        result.Output = "fork failed";
        return result;
    }
    const long long deadline = started + RunDeadlineNs;
    bool killed = false;
    char buffer[4096];
    for (;;) {
        const long long left = deadline - MonotonicNs();
        if (left <= 0) {
            kill(child, SIGKILL);
            killed = true;
            break;
        }
        pollfd watch { pipeEnds[0], POLLIN, 0 };
        const int ready = poll(&watch, 1, static_cast<int>(std::min(left / 1'000'000 + 1, 1000LL)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            continue;
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        result.Output.append(buffer, static_cast<size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    rusage usage {};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) { }
    result.PeakKiB = usage.ru_maxrss;
    const std::string tag = "first-frame-ns ";
    const size_t at = result.Output.find(tag);
    if (killed || at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return result;
    const long long frame = std::atoll(result.Output.c_str() + at + tag.size());
    result.StartupMs = static_cast<double>(frame - started) / 1e6;
    result.Ok = true;
    return result;
}

double Median(std::vector<double> Values)
{
    if (Values.empty())
        return 0;
    std::sort(Values.begin(), Values.end());
    const size_t mid = Values.size() / 2;
    return Values.size() % 2 ? Values[mid] : (Values[mid - 1] + Values[mid]) / 2;
}

void Fail(const char* Name, const RunResult& Result)
{
    std::printf("  %s gave no first frame; its stderr:\n%s\n", Name, Result.Output.c_str());
}
}

int main(int argc, char* argv[])
{
    if (argc != 6) {
        std::fprintf(stderr,
            "usage: %s <environment name> <runs> <folder holding test> <quiz> <minimal_window>\n",
            argv[0]);
        return 0;
    }
    const std::string environment = argv[1];
    const int runs = std::max(1, std::atoi(argv[2]));
    const std::string folder = argv[3];
    const std::string quiz = argv[4];
    const std::string minimal = argv[5];

    for (int i = 0; i < WarmUpRuns; ++i) {
        const RunResult quizRun = RunOnce(quiz, folder);
        const RunResult minimalRun = RunOnce(minimal, folder);
        // A program that shows no frame now (an error box, no display) would only time out again.
        if (!quizRun.Ok || !minimalRun.Ok) {
            std::printf("== %s: not measured\n", environment.c_str());
            if (!quizRun.Ok)
                Fail("quiz", quizRun);
            if (!minimalRun.Ok)
                Fail("minimal_window", minimalRun);
            return 0;
        }
    }
    std::vector<double> quizMs, minimalMs, quizKiB, minimalKiB, timeRatios, memoryRatios;
    int failed = 0;
    for (int i = 0; i < runs; ++i) {
        // Alternating which goes first keeps either from always finding the caches the other left.
        RunResult quizRun, minimalRun;
        if (i % 2 == 0) {
            quizRun = RunOnce(quiz, folder);
            minimalRun = RunOnce(minimal, folder);
        } else {
            minimalRun = RunOnce(minimal, folder);
            quizRun = RunOnce(quiz, folder);
        }
        if (!quizRun.Ok || !minimalRun.Ok) {
            if (failed++ == 0) {
                if (!quizRun.Ok)
                    Fail("quiz", quizRun);
                if (!minimalRun.Ok)
                    Fail("minimal_window", minimalRun);
            }
            continue;
        }
        quizMs.push_back(quizRun.StartupMs);
        minimalMs.push_back(minimalRun.StartupMs);
        quizKiB.push_back(static_cast<double>(quizRun.PeakKiB));
        minimalKiB.push_back(static_cast<double>(minimalRun.PeakKiB));
        timeRatios.push_back(quizRun.StartupMs / minimalRun.StartupMs);
        memoryRatios.push_back(
            static_cast<double>(quizRun.PeakKiB) / static_cast<double>(minimalRun.PeakKiB));
    }

    std::printf(
        "== %s: %zu pairs measured, %d failed (alternating order, after %d warm-up runs each)\n",
        environment.c_str(), quizMs.size(), failed, WarmUpRuns);
    if (quizMs.empty())
        return 0;
    const double timeRatio = Median(timeRatios);
    const double memoryRatio = Median(memoryRatios);
    std::printf("  %-34s %10s %16s %8s\n", "median", "quiz", "minimal_window", "ratio");
    std::printf("  %-34s %10.1f %16.1f %8.3f  %s\n", "start-up to first frame (ms)", Median(quizMs),
        Median(minimalMs), timeRatio, timeRatio <= Limit ? "within 1.15" : "OVER 1.15");
    std::printf("  %-34s %10.0f %16.0f %8.3f  %s\n", "peak memory, max RSS (KiB)", Median(quizKiB),
        Median(minimalKiB), memoryRatio, memoryRatio <= Limit ? "within 1.15" : "OVER 1.15");
    std::printf("  (ratio: median over the pairs of quiz / minimal_window)\n");
    return 0;
}
