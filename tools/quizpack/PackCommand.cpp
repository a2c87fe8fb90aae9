/*
 * Turns a quiz source into the packed quiz file: the input is read whole, its kind is settled, its
 * lines are checked, and only then is the result written in one atomic step. Every refusal in the
 * command comes before that write, so a refused run leaves the output path as it was. The guard
 * against writing over the input stands apart because the preview command calls it too.
 */
#include "PackCommand.h"

#include "AtomicFile.h"
#include "CheckCommand.h"
#include "FileContents.h"
#include "PackedQuiz.h"
#include "QuizConstants.h"
#include "ToolError.h"
#include "Translate.h"

#include <algorithm>

// The separator is kept, so "school/quiz.txt" gives "school/test", while a bare "quiz.txt" gives
// "test" in the current folder.
std::string DefaultPackOutput(const std::string& Source)
{
    const size_t slash = Source.find_last_of(PathSeparators);
    return slash == std::string::npos ? "test" : Source.substr(0, slash + 1) + "test";
}

void RefuseSameFile(const std::string& Input, const std::string& Output)
{
    if (SameFile(Input, Output))
        throw ToolError(Tr("{1} is the input file itself; write to another file with -o", Output));
}

AnalysedQuiz CheckBeforePacking(
    const CommandLine& Line, const std::string& Bytes, std::ostream& Problems)
{
    const AnalysedQuiz quiz = CheckQuizFile(Line, Bytes);
    PrintFindings(Line.Input, quiz, Problems);
    if (quiz.Breaks() && !Line.Force) {
        // The findings printed above may include problems that do not break the quiz; the message
        // counts the breaking ones alone.
        const auto breaking = std::count_if(quiz.Problems.begin(), quiz.Problems.end(),
            [](const QuizProblem& Problem) { return Problem.Kind == ProblemKind::Breaks; });
        throw ToolError(TrN("{1} is not packed: {2} problem above changes the scores or breaks "
                            "the file; mend it, or pack anyway with --force",
            "{1} is not packed: {2} problems above change the scores or break the file; mend "
            "them, or pack anyway with --force",
            breaking, Line.Input, breaking));
    }
    return quiz;
}

void PackCommand(const CommandLine& Line, std::ostream& Output, std::ostream& Problems)
{
    const std::string output = Line.Output.value_or(DefaultPackOutput(Line.Input));
    const std::string bytes = ReadFileContents(Line.Input);
    CommandLine source = Line;
    // A kind given on the command line is taken as it is. Otherwise the content decides, and a
    // guess without an answer counts as plain text.
    if (!source.Kind) {
        const auto kind = GuessQuizFileKind(bytes, Line.Encoding);
        if (kind == QuizFileKind::Packed)
            throw ToolError(Tr("{1} is a packed quiz already; unpack it to change it", Line.Input));
        source.Kind = kind.value_or(QuizFileKind::Plain);
    }
    const AnalysedQuiz quiz = CheckBeforePacking(source, bytes, Problems);
    RefuseSameFile(Line.Input, output);
    // The range needs at least QuizLines entries in quiz.Lines; later ones do not reach the packed
    // file.
    const std::vector<std::string> lines(quiz.Lines.begin(), quiz.Lines.begin() + QuizLines);
    const bool replaced = WriteFileAtomically(output, PackLines(lines));
    const int questions = quiz.Questions();
    Output << (replaced ? TrN("{1} written, a quiz of {2} question; it replaces the file that was "
                              "there",
                   "{1} written, a quiz of {2} questions; it replaces the file that was there",
                   questions, output, questions)
                        : TrN("{1} written, a quiz of {2} question",
                            "{1} written, a quiz of {2} questions", questions, output, questions))
           << '\n'
           << std::flush;
}
