#pragma once

#include <cstdint>

// How the pass went, from the number of right answers.
enum class ResultGrade {
    Excellent, // 7 or 8 right
    Good, // 5 or 6 right
    Poor, // any other count
};
