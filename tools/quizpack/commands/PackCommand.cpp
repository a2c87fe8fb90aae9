#include "PackCommand.h"

#include "AtomicFile.h"
#include "CheckCommand.h"
#include "FileContents.h"
#include "PackedQuiz.h"
#include "QuizConstants.h"
#include "ResultsSettings.h"
#include "ToolError.h"
#include "Translate.h"

#include <algorithm>
#include <stdexcept>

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

AnalysedQuiz ReadQuizToPack(const CommandLine& Line)
{
    const std::string bytes = ReadFileContents(Line.Input);
    CommandLine source = Line;
    if (!source.Kind) {
        const auto kind = GuessQuizFileKind(bytes, Line.Encoding);
        if (kind == QuizFileKind::Packed)
            throw ToolError(Tr("{1} is a packed quiz already; unpack it to change it", Line.Input));
        source.Kind = kind.value_or(QuizFileKind::Plain);
    }
    return CheckQuizFile(source, bytes);
}

long long BreakingProblems(const AnalysedQuiz& Quiz)
{
    return std::count_if(Quiz.Problems.begin(), Quiz.Problems.end(),
        [](const QuizProblem& Problem) { return Problem.Kind == ProblemKind::Breaks; });
}

void RefuseWhatPackRefuses(const CommandLine& Line, const AnalysedQuiz& Quiz)
{
    if (!Quiz.Breaks() || Line.Force)
        return;
    const long long breaking = BreakingProblems(Quiz);
    throw ToolError(TrN("{1} is not packed: {2} problem above changes the scores or breaks the "
                        "file; mend it, or pack anyway with --force",
        "{1} is not packed: {2} problems above change the scores or break the file; mend them, "
        "or pack anyway with --force",
        breaking, Line.Input, breaking));
}

std::string ResultsSettingsBeside(const std::string& Output)
{
    const size_t slash = Output.find_last_of(PathSeparators);
    return (slash == std::string::npos ? std::string() : Output.substr(0, slash + 1))
        + std::string(ResultsSettingsName);
}

std::string WriteResultsSettings(const std::string& Path, const std::string& ResultsFolder)
{
    std::string text;
    try {
        text = ResultsSettingsText(ResultsFolder);
    } catch (const std::invalid_argument&) {
        throw ToolError(Tr(
            "\"{1}\" cannot be named as the results folder; nothing was written", ResultsFolder));
    }
    WriteFileAtomically(Path, text);
    return Tr("{1} written: each attempt goes into {2}", Path, ResultsFolder);
}

std::string WritePackedQuiz(const CommandLine& Line, const AnalysedQuiz& Quiz)
{
    const std::string output = Line.Output.value_or(DefaultPackOutput(Line.Input));
    RefuseSameFile(Line.Input, output);
    const std::vector<std::string> lines(Quiz.Lines.begin(), Quiz.Lines.begin() + QuizLines);
    const bool replaced = WriteFileAtomically(output, PackLines(lines));
    const int questions = Quiz.Questions();
    return replaced
        ? TrN("{1} written, a quiz of {2} question; it replaces the file that was there",
            "{1} written, a quiz of {2} questions; it replaces the file that was there", questions,
            output, questions)
        : TrN("{1} written, a quiz of {2} question", "{1} written, a quiz of {2} questions",
            questions, output, questions);
}

void PackCommand(const CommandLine& Line, std::ostream& Output, std::ostream& Problems)
{
    const AnalysedQuiz quiz = ReadQuizToPack(Line);
    Problems << QuizFindings(Line.Input, quiz) << std::flush;
    RefuseWhatPackRefuses(Line, quiz);
    if (Line.Results) {
        const std::string output = Line.Output.value_or(DefaultPackOutput(Line.Input));
        const std::string settings = ResultsSettingsBeside(output);
        RefuseSameFile(Line.Input, output);
        RefuseSameFile(Line.Input, settings);
        Output << WriteResultsSettings(settings, *Line.Results) << '\n' << std::flush;
    }
    Output << WritePackedQuiz(Line, quiz) << '\n' << std::flush;
}
