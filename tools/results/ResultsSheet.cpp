/*
 * Builds the students sheet and the questions sheet from the class results, and holds the wording
 * of grades, answers and numbers that goes with them. Figures are stored in cells as numbers and
 * texts as texts, so how a number looks is decided later, by SheetCellText or by the writer of the
 * export. Headings and cells are matched by position alone, so a column added to one must be added
 * to the other at the same place.
 */
#include "ResultsSheet.h"

#include "AttemptTime.h"
#include "QuizConstants.h"
#include "Translate.h"

#include <charconv>
#include <cmath>

std::string GradeText(ResultGrade Grade)
{
    switch (Grade) {
    case ResultGrade::Excellent:
        return Tr("excellent");
    case ResultGrade::Good:
        return Tr("good");
    case ResultGrade::Poor:
        break;
    }
    return Tr("poor");
}

std::string AnswerText(const AttemptAnswer& Answer)
{
    // Tested first, so an answer left blank is "-" and never carries the asterisk.
    if (Answer.Chosen == 0)
        return "-";
    return std::to_string(Answer.Chosen) + (Answer.Right ? "*" : "");
}

std::string DecimalText(double Value, int Digits)
{
    // to_chars, not printf: the process's locale may have a decimal mark of its own already.
    char text[64];
    const auto end
        = std::to_chars(text, text + sizeof text, Value, std::chars_format::fixed, Digits).ptr;
    std::string result(text, end);
    // TRANSLATORS: the decimal mark of numbers in this language (a comma in Russian).
    const std::string mark = Tr(".");
    const size_t dot = result.find('.');
    // Only the first "." is exchanged, and the mark may be longer than one byte. With zero digits
    // there is no point to exchange.
    if (dot != std::string::npos)
        result.replace(dot, 1, mark);
    return result;
}

std::string SheetCellText(const SheetCell& Cell)
{
    if (!Cell.Number)
        return Cell.Text;
    const double value = *Cell.Number;
    // A value that survives the trip through long long is whole: 12.0 gives "12", while 0.35 takes
    // the two-decimal path.
    return value == static_cast<double>(static_cast<long long>(value))
        ? std::to_string(static_cast<long long>(value))
        : DecimalText(value, 2);
}

namespace {
SheetCell Number(double Value) { return { {}, Value }; }
SheetCell Text(std::string Value) { return { std::move(Value), std::nullopt }; }
}

ResultsSheet StudentsSheet(const ClassResults& Results)
{
    ResultsSheet sheet;
    sheet.Name = Tr("students");
    std::vector<SheetCell> headings = { Text(Tr("Student")), Text(Tr("Attempt")),
        Text(Tr("Started")), Text(Tr("Computer")), Text(Tr("Right")), Text(Tr("Grade")) };
    // The headings follow QuestionsPerQuiz but the cells below follow the attempt's own answers,
    // so they line up only when an attempt holds that many.
    for (int32_t question = 1; question <= QuestionsPerQuiz; ++question)
        headings.push_back(Text(Tr("Q{1}", question)));
    sheet.Rows.push_back(std::move(headings));
    for (const StudentRow& row : Results.Rows) {
        const auto started = AttemptTime::Parse(row.Value.Started);
        // A start that cannot be parsed is shown as the file gave it, and an attempt without a
        // grade is shown as poor.
        std::vector<SheetCell> cells = { Text(row.Value.Student), Number(row.AttemptNumber),
            Text(started ? started->Shown() : row.Value.Started), Text(row.Value.Computer),
            Number(row.Value.Right), Text(GradeText(row.Value.Grade.value_or(ResultGrade::Poor))) };
        for (const AttemptAnswer& answer : row.Value.Answers)
            cells.push_back(Text(AnswerText(answer)));
        sheet.Rows.push_back(std::move(cells));
    }
    return sheet;
}

ResultsSheet QuestionsSheet(const ClassResults& Results)
{
    ResultsSheet sheet;
    sheet.Name = Tr("questions");
    sheet.Rows.push_back(
        { Text(Tr("Question")), Text(Tr("Right")), Text(Tr("Right, %")), Text(Tr("Discrimination")),
            Text(Tr("Chose 1")), Text(Tr("Chose 2")), Text(Tr("Chose 3")), Text(Tr("Chose 4")),
            Text(Tr("Chose none")), Text(Tr("Most chosen wrong")), Text(Tr("Right answer")) });
    for (const QuestionFigures& question : Results.Questions) {
        // The share becomes a whole per cent (0.456 gives 46), and the discrimination is rounded
        // to hundredths (0.3456 gives 35 / 100 = 0.35). The rounding is done here because the
        // workbook writes a number with all its digits. A missing discrimination is an empty text,
        // which keeps it apart from a real 0.
        std::vector<SheetCell> cells = { Number(question.Question), Number(question.Right),
            Number(std::round(question.Facility * 100)),
            question.Discrimination ? Number(std::round(*question.Discrimination * 100) / 100)
                                    : Text("") };
        // Chosen and RightAnswers have five elements, so AnswersPerQuestion must not exceed 4.
        for (int32_t choice = 1; choice <= AnswersPerQuestion; ++choice)
            cells.push_back(Number(question.Chosen[size_t(choice)]));
        // Element 0 counts the rows with no answer; it goes after the four choices to stand under
        // "Chose none".
        cells.push_back(Number(question.Chosen[0]));
        cells.push_back(question.MostChosenWrong ? Number(*question.MostChosenWrong) : Text(""));
        std::string right;
        // Several answers can be marked right; 2 and 3 give "2 3".
        for (int32_t choice = 1; choice <= AnswersPerQuestion; ++choice)
            if (question.RightAnswers[size_t(choice)])
                right.append(right.empty() ? "" : " ").append(std::to_string(choice));
        cells.push_back(Text(right));
        sheet.Rows.push_back(std::move(cells));
    }
    return sheet;
}
