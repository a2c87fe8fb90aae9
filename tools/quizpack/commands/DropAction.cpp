#include "DropAction.h"

#include "CheckCommand.h"
#include "PackCommand.h"
#include "Translate.h"

#include <exception>
#include <sstream>

namespace {
CommandLine CommandFor(ToolCommand Command, const std::string& Path)
{
    CommandLine line;
    line.Command = Command;
    line.Input = Path;
    return line;
}

std::string WithoutLastLineEnd(std::string Text)
{
    while (!Text.empty() && Text.back() == '\n')
        Text.pop_back();
    return Text;
}

DropReport Refusal(const std::string& Path, const AnalysedQuiz& Quiz)
{
    const long long breaking = BreakingProblems(Quiz);
    return { DropOutcome::NothingWritten,
        TrN("{1} is not packed, and nothing was written: {2} problem below changes the scores or "
            "breaks the file. Mend it and drop the file again.",
            "{1} is not packed, and nothing was written: {2} problems below change the scores or "
            "break the file. Mend them and drop the file again.",
            breaking, Path, breaking)
            + "\n\n" + WithoutLastLineEnd(QuizFindings(Path, Quiz)) };
}

// The preview after "test" is written: its line, or why there is none.
DropReport WithPreview(
    const std::string& Path, const std::string& Packed, const PreviewWriter& WritePreview)
{
    std::ostringstream written;
    // The findings are told once, from the pack.
    std::ostringstream repeated;
    try {
        WritePreview(CommandFor(ToolCommand::Preview, Path), written, repeated);
        return { DropOutcome::Written, Packed + '\n' + written.str() };
    } catch (const std::exception& error) {
        return { DropOutcome::PartlyWritten,
            Packed + '\n' + Tr("the preview was not written: {1}", error.what()) + '\n' };
    }
}
}

DropReport DropQuizFile(const std::string& Path, const PreviewWriter& WritePreview)
{
    std::string findings;
    try {
        const CommandLine pack = CommandFor(ToolCommand::Pack, Path);
        const AnalysedQuiz quiz = ReadQuizToPack(pack);
        if (quiz.Breaks())
            return Refusal(Path, quiz);
        findings = QuizFindings(Path, quiz);
        DropReport report = WithPreview(Path, WritePackedQuiz(pack, quiz), WritePreview);
        if (!findings.empty())
            report.Text += '\n' + findings;
        report.Text = WithoutLastLineEnd(report.Text);
        return report;
    } catch (const std::exception& error) {
        return { DropOutcome::NothingWritten,
            WithoutLastLineEnd(error.what() + (findings.empty() ? "" : "\n\n" + findings)) };
    }
}

int DropExitStatus(DropOutcome Outcome) { return Outcome == DropOutcome::Written ? 0 : 1; }
