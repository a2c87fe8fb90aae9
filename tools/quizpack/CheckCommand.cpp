#include "CheckCommand.h"

#include "FileContents.h"
#include "LayoutCheck.h"
#include "PackedQuiz.h"
#include "QuizCheck.h"
#include "QuizSource.h"
#include "ToolError.h"

#include <algorithm>

namespace {
QuizProblem ProblemOf(const ToolError& Error)
{
    return { Error.Line(), Error.Column(), Error.Message() };
}
}

std::vector<QuizProblem> CheckQuizFile(
    const std::string& FileName, const std::string& Bytes, QuizFileKind Kind)
{
    std::vector<QuizProblem> problems;
    std::vector<std::string> lines;
    if (Kind == QuizFileKind::Plain) {
        for (const SourceLine& line : SplitSourceLines(Bytes)) {
            EncodedLine encoded = EncodeSourceLine(line, FileName);
            if (encoded.Fault)
                problems.push_back(ProblemOf(*encoded.Fault));
            lines.push_back(std::move(encoded.Bytes));
        }
    } else {
        PackedLines packed = ReadPackedFile(FileName, Bytes);
        if (packed.Damage)
            problems.push_back(ProblemOf(*packed.Damage));
        lines = std::move(packed.Lines);
    }
    for (auto found : { CheckQuizLines(lines), CheckQuizLayout(lines) })
        problems.insert(problems.end(), found.begin(), found.end());
    std::stable_sort(problems.begin(), problems.end());
    return problems;
}

int CheckCommand(const CommandLine& Line, std::ostream& Output)
{
    const std::string bytes = ReadFileContents(Line.Input);
    const auto kind = Line.Kind ? Line.Kind : GuessQuizFileKind(bytes);
    if (!kind)
        throw UsageError("cannot tell whether " + Line.Input
            + " is a plain or a packed quiz; say which with --plain or --packed");
    const std::vector<QuizProblem> problems = CheckQuizFile(Line.Input, bytes, *kind);
    for (const QuizProblem& problem : problems)
        Output << ToolError::Format(Line.Input, problem.Line, problem.Column, problem.Message)
               << '\n';
    if (problems.empty())
        Output << Line.Input << ": no problems found ("
               << (*kind == QuizFileKind::Plain ? "plain" : "packed") << " quiz)\n";
    Output << std::flush;
    return problems.empty() ? 0 : 1;
}
