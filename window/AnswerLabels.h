#pragma once

#include <cstdint>

// The answer strips made at run time: pixel geometry that does not follow the screen's dpi,
// and the font size in points that does.
constexpr int AnswerLabelLeft = 50;
constexpr int AnswerLabelWidth = 580;
constexpr int AnswerLabelHeight = 35;
constexpr const char* AnswerLabelFontName = "Times New Roman";
constexpr int AnswerLabelFontSize = 18;
// Sets the answer's text off from the strip's left edge.
constexpr const char* AnswerCaptionPrefix = " ";

constexpr int AnswerLabelTop(int32_t Index) { return 50 * Index + 130; }
