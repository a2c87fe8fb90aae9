// What the editor's results window costs while a class works: a look at the folder (the files'
// names and sizes, which is all a refresh does when nothing changed) against reading and
// gathering every attempt (what it does when a file came). Fills an empty folder with a class of
// attempts of one quiz, then prints one line per round: the look's seconds, the reading's.
#include "AttemptJson.h"
#include "ClassResults.h"
#include "ResultsFolder.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
void FillFolder(const std::filesystem::path& Folder, int Attempts)
{
    const std::string quiz(64, 'c');
    for (int n = 0; n < Attempts; ++n) {
        Attempt attempt;
        attempt.Quiz = quiz;
        attempt.Student = "Ученик " + std::to_string(n);
        attempt.Computer = "PC" + std::to_string(n);
        attempt.Account = "pupil";
        attempt.Started = "2027-01-04T09:00:00+03:00";
        attempt.Ended = "2027-01-04T09:30:00+03:00";
        attempt.Finished = true;
        for (int32_t question = 1; question <= 8; ++question) {
            const bool right = (n * 7 + question * 3) % 5 < 3;
            attempt.Answers.push_back({ question, right ? 2 : 1 + question % 4, right, 20 });
            attempt.Right += right ? 1 : 0;
        }
        attempt.Grade = attempt.Right >= 7 ? ResultGrade::Excellent
            : attempt.Right >= 5           ? ResultGrade::Good
                                           : ResultGrade::Poor;
        char name[80];
        std::snprintf(name, sizeof name, "2027-01-04_09-30-00_PC%d_%016x.attempt.json", n, n);
        std::ofstream(Folder / name, std::ios::binary) << WriteAttemptJson(attempt);
    }
}

double SecondsOf(auto Work)
{
    const auto start = std::chrono::steady_clock::now();
    Work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <empty folder> <attempts> <rounds>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    FillFolder(folder, std::atoi(argv[2]));
    size_t seen = 0;
    size_t rows = 0;
    for (int round = 0; round <= std::atoi(argv[3]); ++round) {
        const double look = SecondsOf([&] { seen = LookAtResultsFolder(folder.string()).size(); });
        const double read = SecondsOf([&] {
            rows = AggregateAttempts(
                ReadResultsFolder(folder.string()), std::nullopt, AttemptsShown::FirstOfEach)
                       .Rows.size();
        });
        // The first round warms the caches and is not printed.
        if (round > 0)
            std::printf("%.6f %.6f\n", look, read);
    }
    std::fprintf(stderr, "%zu files looked at, %zu rows read\n", seen, rows);
    return 0;
}
