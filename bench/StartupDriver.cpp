// Runs quiz and its yardsticks in turn, each started fresh with the first-frame probe asked to
// report and quit, and prints each round's start-up to first frame and peak memory of every
// program on standard output: a line of the programs' names, then one line a round, each program's
// milliseconds and KiB in the order named. What happened (rounds measured, a program that gave no
// frame) goes to standard error. bench/startup.sh works out the medians and the paired ratios.
// Always exits 0: the figures are for reading, not for failing a build.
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
#include <utility>
#include <vector>

namespace {
constexpr int WarmUpRounds = 2;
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

void Fail(const std::string& Name, const RunResult& Result)
{
    std::fprintf(
        stderr, "  %s gave no first frame; its stderr:\n%s\n", Name.c_str(), Result.Output.c_str());
}

struct Program {
    std::string Name;
    std::string Path;
};

// The child changes folder before it starts the program, so every path is made absolute first.
std::string Absolute(const std::string& Path)
{
    char* resolved = realpath(Path.c_str(), nullptr);
    if (resolved == nullptr)
        return Path;
    std::string absolute(resolved);
    std::free(resolved);
    return absolute;
}

// Round Index runs the programs rotated by Index and, every other full turn, in reverse, so
// that each takes every place in the order equally often.
std::vector<size_t> RoundOrder(size_t Count, int Index)
{
    std::vector<size_t> order;
    const auto turn = static_cast<size_t>(Index);
    for (size_t i = 0; i < Count; ++i)
        order.push_back((i + turn) % Count);
    if ((turn / Count) % 2 == 1)
        std::reverse(order.begin(), order.end());
    return order;
}
}

int main(int argc, char* argv[])
{
    if (argc < 6) {
        std::fprintf(stderr,
            "usage: %s <environment name> <rounds> <folder holding test> <name>=<program> "
            "<name>=<yardstick>...\n  the first program is measured against each of the others\n",
            argv[0]);
        return 0;
    }
    const std::string environment = argv[1];
    const int rounds = std::max(1, std::atoi(argv[2]));
    const std::string folder = Absolute(argv[3]);
    std::vector<Program> programs;
    for (int i = 4; i < argc; ++i) {
        const std::string entry = argv[i];
        const size_t equals = entry.find('=');
        if (equals == std::string::npos)
            programs.push_back({ entry, Absolute(entry) });
        else
            programs.push_back({ entry.substr(0, equals), Absolute(entry.substr(equals + 1)) });
    }

    for (int i = 0; i < WarmUpRounds; ++i) {
        for (const Program& program : programs) {
            const RunResult run = RunOnce(program.Path, folder);
            // A program that shows no frame now (an error box, no display) would only time out
            // again.
            if (!run.Ok) {
                std::fprintf(stderr, "== %s: not measured\n", environment.c_str());
                Fail(program.Name, run);
                return 0;
            }
        }
    }
    for (size_t p = 0; p < programs.size(); ++p)
        std::printf("%s%s", p == 0 ? "" : " ", programs[p].Name.c_str());
    std::printf("\n");
    int measured = 0, failed = 0;
    for (int i = 0; i < rounds; ++i) {
        std::vector<RunResult> results(programs.size());
        for (const size_t which : RoundOrder(programs.size(), i))
            results[which] = RunOnce(programs[which].Path, folder);
        bool allOk = true;
        for (size_t p = 0; p < programs.size(); ++p) {
            if (!results[p].Ok) {
                if (failed == 0)
                    Fail(programs[p].Name, results[p]);
                allOk = false;
            }
        }
        if (!allOk) {
            ++failed;
            continue;
        }
        ++measured;
        for (size_t p = 0; p < programs.size(); ++p)
            std::printf("%s%.3f %ld", p == 0 ? "" : " ", results[p].StartupMs, results[p].PeakKiB);
        std::printf("\n");
        std::fflush(stdout);
    }
    std::fprintf(stderr,
        "== %s: %d rounds measured, %d failed (order rotated each round, after %d warm-up "
        "rounds)\n",
        environment.c_str(), measured, failed, WarmUpRounds);
    return 0;
}
