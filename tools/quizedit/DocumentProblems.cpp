#include "DocumentProblems.h"

#include "DocumentSource.h"

AnalysedQuiz AnalyseDocument(const QuizDocument& Document)
{
    return AnalyseQuiz(
        Document.File(), PlainSourceOf(Document.Quiz()), QuizFileKind::Plain, SourceEncoding::Utf8);
}

std::vector<DocumentProblem> PlacedProblems(const AnalysedQuiz& Quiz)
{
    std::vector<DocumentProblem> placed;
    for (const QuizProblem& problem : Quiz.Problems) {
        const SourceField field = SourceFieldAt(problem.Line);
        ProblemPlace place { field.Question, field.Answer, -1 };
        // Columns count characters of the source line, from 1, an answer's marker first.
        const int character = problem.Column - 1 - (field.Answer > 0 ? 1 : 0);
        if (field.Question > 0 && problem.Column > 0 && character >= 0)
            place.Character = character;
        placed.push_back({ place, problem.Message, problem.Kind });
    }
    return placed;
}
