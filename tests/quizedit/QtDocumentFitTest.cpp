// The fit in the student's window as the editor lists it, measured as the editor measures it: by
// the backend's own measurer, Qt's font metrics in the window's fonts. Russian letters are one
// byte in the window's code page and two in the document's UTF-8, and wide and narrow letters of
// the same count take unequal room, so only a fit in pixels of the window's text passes.

#include "DocumentFiles.h"
#include "DocumentFit.h"
#include "DocumentSamples.h"
#include "FormsBackend.h"
#include "QuizpackMistakeCases.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// For the failure messages of gtest, which finds it beside the type.
void PrintTo(const DocumentProblem& Problem, std::ostream* Out)
{
    *Out << "question " << Problem.Place.Question << " answer " << Problem.Place.Answer << ": "
         << Problem.Message;
}

namespace {

struct FitCase {
    std::string Name;
    std::function<void(std::vector<std::string>& Lines)> Change; // on the sample's lines
    // The problem the change adds, in English; empty when it fits.
    std::string Expected;
    ProblemPlace Place;
};

void PrintTo(const FitCase& Row, std::ostream* Out) { *Out << Row.Name; }

// Line Line of the sample (from 1) made Text.
std::function<void(std::vector<std::string>&)> Put(int Line, std::string Text)
{
    return [Line, Text](std::vector<std::string>& Lines) { Lines.at(size_t(Line - 1)) = Text; };
}

std::string Times(int Count, const std::string& Letters)
{
    std::string text;
    for (int i = 0; i < Count; ++i)
        text += Letters;
    return text;
}

// The shared table's rows measured in the window's fonts, as quizpack check tells them, and the
// editor's own: the same count of wide and of narrow letters, in answers and in a question.
std::vector<FitCase> FitCases()
{
    std::vector<FitCase> rows;
    for (const QuizpackMistakes::MistakeCase& shared : QuizpackMistakes::MistakeCases()) {
        if (!shared.Measured)
            continue;
        std::string message = shared.English;
        message.erase(0, std::string("warning: ").size());
        rows.push_back({ shared.Name, shared.Change, message,
            { shared.ListedQuestion, shared.ListedAnswer, shared.ListedCharacter } });
    }
    const std::vector<FitCase> own = {
        { "WideRussianAnswerCutOff", Put(37, "+" + Times(40, "Ш")),
            "answer 1 of question 8 is about 17 characters too long for its strip: the end is "
            "cut off",
            { 8, 1, -1 } },
        { "NarrowRussianAnswerFits", Put(37, "+" + Times(40, "г")), "", {} },
        { "MixedAnswerCutOff", Put(37, "+" + Times(25, "Жі")),
            "answer 1 of question 8 is about 10 characters too long for its strip: the end is "
            "cut off",
            { 8, 1, -1 } },
        { "WideRussianQuestionTooTall", Put(31, Times(30, "ШЖЮМ ")),
            "question 7 needs 6 lines, and its box shows 3: the text is cut off at the top and "
            "the bottom",
            { 7, 0, -1 } },
        { "NarrowRussianQuestionFits", Put(31, Times(30, "ігіт ")), "", {} },
    };
    rows.insert(rows.end(), own.begin(), own.end());
    return rows;
}

std::vector<DocumentProblem> MeasuredProblems(const std::vector<std::string>& Lines)
{
    return FindProblems(
        OpenQuizBytes("quiz.txt", JoinLines(Lines)).Document, FormsBackend().TextMeasurer());
}

class QtDocumentFit : public ::testing::TestWithParam<FitCase> { };

TEST_P(QtDocumentFit, ListsWhatTheWindowCutsOffAndNothingThatFits)
{
    const FitCase& row = GetParam();
    std::vector<std::string> lines = SplitLines(SampleText());
    const std::vector<DocumentProblem> before = MeasuredProblems(lines);
    row.Change(lines);
    std::vector<DocumentProblem> added;
    for (const DocumentProblem& problem : MeasuredProblems(lines))
        if (std::find(before.begin(), before.end(), problem) == before.end())
            added.push_back(problem);
    std::vector<DocumentProblem> expected;
    if (!row.Expected.empty())
        expected.push_back({ row.Place, row.Expected, ProblemKind::Looks });
    EXPECT_EQ(added, expected);
}

INSTANTIATE_TEST_SUITE_P(
    InTheWindowsFonts, QtDocumentFit, ::testing::ValuesIn(FitCases()), RowName());

}
