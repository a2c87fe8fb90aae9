#pragma once

#include "ResultGrade.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One confirmed question of a pass. Answers are numbered 1 to 4 by their place in the quiz's
// source, which is also their place on the screen: packing never reorders them.
struct AttemptAnswer {
    int32_t Question = 0; // 1 to 8, the pass's order
    int32_t Chosen = 0; // 1 to 4; 0 for none
    bool Right = false; // as the engine scored it
    int64_t Seconds = 0; // from the question's showing to its confirm, whole seconds
};

// What a student's program records of one pass through one quiz, as the attempt file holds it.
// Texts are UTF-8; times are ISO 8601 with the offset of the computer that took them
// ("2027-01-04T09:15:02+03:00", see AttemptTime.h).
struct Attempt {
    // The version of the format this program writes; a reader takes this one and no later.
    static constexpr int32_t CurrentVersion = 1;

    int32_t Version = CurrentVersion;
    std::string Quiz; // QuizFingerprint of the packed quiz file: 64 lower-case hex digits
    std::string Student; // the name as typed
    std::string Computer;
    std::string Account;
    std::string Started;
    std::string Ended;
    // Whether the last question was confirmed; otherwise the window was closed before the end
    // and Answers holds the questions confirmed until then.
    bool Finished = false;
    std::vector<AttemptAnswer> Answers; // questions 1, 2, ... in order
    int32_t Right = 0; // answers scored right
    std::optional<ResultGrade> Grade; // the engine's grade; a finished pass only
};
