#pragma once

#include "ClassResults.h"

#include <optional>
#include <string>
#include <vector>

// A cell of an exported sheet: a number, or else a text, kept as data by every writer.
struct SheetCell {
    std::string Text;
    std::optional<double> Number;
};

// A sheet: its name and its rows, the first one the headings.
struct ResultsSheet {
    std::string Name;
    std::vector<std::vector<SheetCell>> Rows;
};

// The two sheets of an export, in the user's language: the students (a row per row of the
// table: name, attempt, start, computer, number right, grade, and per question the answer
// chosen with "*" after a right one) and the questions (a row per question: number right, the
// share right in per cent, the discrimination, how many chose each answer and none, the most
// chosen wrong answer, the right answers).
ResultsSheet StudentsSheet(const ClassResults& Results);
ResultsSheet QuestionsSheet(const ClassResults& Results);

// The grade's name in the user's language.
std::string GradeText(ResultGrade Grade);
// The chosen answer as the table shows it: "2", "2*" when right, "-" for none.
std::string AnswerText(const AttemptAnswer& Answer);
// A cell as a table shows it: a text as it is, a whole number without decimals, any other with
// two and the user's language's decimal mark.
std::string SheetCellText(const SheetCell& Cell);
// Value with Digits decimals and the user's language's decimal mark.
std::string DecimalText(double Value, int Digits);
