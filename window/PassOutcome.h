#pragma once

#include "ResultGrade.h"

#include <cstdint>
#include <vector>

// How a finished pass went, as the window ends it: for a program that reports the pass beyond
// the window (the page to a school's learning platform). Nothing in the window reads it.
struct PassOutcome {
    struct Answer {
        int32_t Question = 0; // 1 to 8, the pass's order
        int32_t Chosen = 0; // 1 to 4, the answer's place in the source and on the screen
        bool Right = false; // as the engine scored it
    };
    std::vector<Answer> Answers; // every question confirmed, in order
    int32_t Right = 0;
    ResultGrade Grade = ResultGrade::Poor;
};
