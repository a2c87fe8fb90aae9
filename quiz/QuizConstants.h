#pragma once

#include <cstdint>

// Questions in one pass; the pass ends when the answer to the last one is confirmed.
constexpr int32_t QuestionsPerQuiz = 8;
// Answers per question, indexed 1 to 4 from the top; 0 stands for no answer.
constexpr int32_t AnswersPerQuestion = 4;
