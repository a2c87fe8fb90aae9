#pragma once

#include "QuizDocument.h"

#include <string>
#include <vector>

// The quiz the program reads from a quiz file's lines, as UTF-8 (a source's lines, or a packed
// file's unpacked): question n is line 5n-4, its answers the four lines after it, missing lines
// empty and lines after the 40th not read. The first character of an answer line is its marker,
// as the program takes it: "+" marks the answer, anything else leaves it unmarked, and only the
// last "+" of a question counts.
DocumentQuiz QuizOfLines(const std::vector<std::string>& Lines);

// The plain source the editor saves: UTF-8 with a BOM (so that any Notepad, and quizpack's own
// guess, read it as UTF-8), each question a line and then its four answers behind "+" or "-", a
// blank line between questions, LF line ends. Read as a plain source it gives Quiz again. Told
// by content it is a plain source too, but for a quiz with no answer marked whose questions read
// like an Aiken bank's option and ANSWER lines; the editor opens its own copies as plain.
std::string PlainSourceOf(const DocumentQuiz& Quiz);

// The field at a line of PlainSourceOf's text: Question 0 for a line between questions.
struct SourceField {
    int Question = 0;
    int Answer = 0;
};
SourceField SourceFieldAt(int Line);
