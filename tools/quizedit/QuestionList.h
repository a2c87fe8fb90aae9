#pragma once

#include "DocumentProblems.h"
#include "QuizDocument.h"

#include <string>
#include <vector>

// The most characters of a question's text its line in the list shows before "…".
constexpr size_t QuestionListCharacters = 20;

// The lines of the editor's list of questions: each question's number and the start of its text
// (or a word that it has none), behind a "(!)" when one of Problems is at that question.
std::vector<std::string> QuestionListLines(
    const DocumentQuiz& Quiz, const std::vector<DocumentProblem>& Problems);
