#pragma once

#include <cstdint>

// Questions in one pass; the pass ends when the answer to the last one is confirmed.
constexpr int32_t QuestionsPerQuiz = 8;
// Answers per question, indexed 1 to 4 from the top; 0 stands for no answer.
constexpr int32_t AnswersPerQuestion = 4;
// Lines of one question in the quiz file: the question line, then one line per answer.
constexpr int32_t BlockLines = 1 + AnswersPerQuestion;
// Lines the program reads from the quiz file; nothing after them is ever read.
constexpr int32_t QuizLines = QuestionsPerQuiz * BlockLines;
