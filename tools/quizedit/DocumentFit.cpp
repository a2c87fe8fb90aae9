#include "DocumentFit.h"

#include "LayoutCheck.h"

std::vector<DocumentProblem> FindProblems(const QuizDocument& Document, ITextMeasurer& Measurer)
{
    AnalysedQuiz quiz = AnalyseDocument(Document);
    AddQuizProblems(quiz, CheckQuizLayout(quiz.Lines, Measurer));
    return PlacedProblems(quiz);
}
