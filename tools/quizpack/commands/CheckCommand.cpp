#include "CheckCommand.h"

#include "FileContents.h"
#include "LayoutCheck.h"
#include "ToolError.h"
#include "Translate.h"

AnalysedQuiz CheckQuizFile(const CommandLine& Line, const std::string& Bytes)
{
    const auto kind = Line.Kind ? Line.Kind : GuessQuizFileKind(Bytes, Line.Encoding);
    if (!kind)
        throw UsageError(Tr("cannot tell whether {1} is a plain or a packed quiz; say which with "
                            "--plain or --packed",
            Line.Input));
    AnalysedQuiz quiz = AnalyseQuiz(Line.Input, Bytes, *kind, Line.Encoding);
    AddQuizProblems(quiz, CheckQuizLayout(quiz.Lines));
    return quiz;
}

std::string FormatProblem(const std::string& FileName, const QuizProblem& Problem)
{
    // TRANSLATORS: a problem that only changes how the quiz looks; pack writes the file anyway.
    const std::string message = Problem.Kind == ProblemKind::Looks
        ? Tr("warning: {1}", Problem.Message)
        : Problem.Message;
    return ToolError::Format(FileName, Problem.Line, Problem.Column, message);
}

std::string QuizFindings(const std::string& FileName, const AnalysedQuiz& Quiz)
{
    std::string findings = Quiz.Note ? *Quiz.Note + '\n' : "";
    for (const QuizProblem& problem : Quiz.Problems)
        findings += FormatProblem(FileName, problem) + '\n';
    return findings;
}

int CheckCommand(const CommandLine& Line, std::ostream& Output, std::ostream& Notes)
{
    const std::string bytes = ReadFileContents(Line.Input);
    AnalysedQuiz quiz;
    try {
        quiz = CheckQuizFile(Line, bytes);
    } catch (const ToolError& error) {
        // An Aiken bank of the wrong shape: its one problem, reported like the others.
        if (error.Line() == 0)
            throw;
        Output << error.what() << '\n' << std::flush;
        return 1;
    }
    if (quiz.Note)
        Notes << *quiz.Note << '\n' << std::flush;
    for (const QuizProblem& problem : quiz.Problems)
        Output << FormatProblem(Line.Input, problem) << '\n';
    if (quiz.Problems.empty()) {
        const std::string what = quiz.Kind == QuizFileKind::Packed ? Tr("packed quiz")
            : quiz.Kind == QuizFileKind::Aiken                     ? Tr("Aiken file")
                                                                   : Tr("plain quiz");
        Output << Tr("{1}: no problems found ({2})", Line.Input, what) << '\n';
    }
    Output << std::flush;
    return quiz.Problems.empty() ? 0 : 1;
}
