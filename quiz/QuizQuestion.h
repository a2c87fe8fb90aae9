#pragma once

#include "QuizConstants.h"

#include <array>
#include <cstdint>
#include <string>

// One question as read from the quiz file, in its Windows-1251 bytes.
struct QuizQuestion {
    // The whole first line of the block; no marker is taken off it.
    std::string Text;
    // Answer i (1 to 4) is Answer(i): its line without the marker byte.
    std::array<std::string, AnswersPerQuestion> Answers;
    // The last answer whose line began with "+", or 0 when none did.
    int32_t Marked = 0;

    const std::string& Answer(int32_t Index) const
    {
        return Answers.at(static_cast<size_t>(Index - 1));
    }
    std::string& Answer(int32_t Index) { return Answers.at(static_cast<size_t>(Index - 1)); }
};
