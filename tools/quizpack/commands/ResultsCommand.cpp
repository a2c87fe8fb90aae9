/*
 * Turns a folder of attempt files into a class report on a stream and, when asked, an export file.
 * The export's kind is checked first, then the quiz's fingerprint is worked out, then the folder
 * is read and aggregated, so a wrong name or an unreadable quiz stops the command before the
 * attempts are read. The report goes out ahead of the export, and so stays printed when the export
 * fails.
 */
#include "ResultsCommand.h"

#include "AtomicFile.h"
#include "ClassResults.h"
#include "FileContents.h"
#include "PackedQuiz.h"
#include "QuizAnalysis.h"
#include "QuizConstants.h"
#include "ResultsCsv.h"
#include "ResultsFolder.h"
#include "ResultsReport.h"
#include "ResultsWorkbook.h"
#include "Sha256.h"
#include "ToolError.h"
#include "Translate.h"
#include "UsageError.h"

#include <algorithm>

namespace {
enum class ExportKind { Csv, Workbook };

bool EndsWith(std::string Path, std::string_view Ending)
{
    // Only ASCII letters are lowered, on the function's own copy, so "Class.XLSX" matches ".xlsx"
    // and the other bytes of a UTF-8 name stay as they are.
    std::transform(Path.begin(), Path.end(), Path.begin(),
        [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return Path.ends_with(Ending);
}

ExportKind KindOfExport(const std::string& Path)
{
    if (EndsWith(Path, ".csv"))
        return ExportKind::Csv;
    if (EndsWith(Path, ".xlsx"))
        return ExportKind::Workbook;
    throw ToolError(Tr("{1}: the export is a .csv or an .xlsx file", Path));
}
}

std::string FingerprintOfQuizFile(const std::string& Path)
{
    const std::string bytes = ReadFileContents(Path);
    const auto kind = GuessQuizFileKind(bytes);
    if (kind == QuizFileKind::Packed)
        return QuizFingerprint(bytes);
    if (!kind)
        throw UsageError(Tr("{1}: cannot tell whether it is a source or a packed quiz", Path));
    const AnalysedQuiz quiz = AnalyseQuiz(Path, bytes, *kind);
    // A source may have fewer than QuizLines lines: the smaller count keeps the range inside the
    // vector, and lines past QuizLines do not count towards the fingerprint.
    const std::vector<std::string> lines(quiz.Lines.begin(),
        quiz.Lines.begin() + std::min<ptrdiff_t>(QuizLines, ptrdiff_t(quiz.Lines.size())));
    return QuizFingerprint(PackLines(lines));
}

void WriteResultsExport(const std::string& Path, const ClassResults& Results)
{
    WriteFileAtomically(Path,
        KindOfExport(Path) == ExportKind::Workbook
            ? ResultsWorkbook({ StudentsSheet(Results), QuestionsSheet(Results) })
            : ResultsCsv(StudentsSheet(Results)));
}

void ResultsCommand(const CommandLine& Line, std::ostream& Output)
{
    // A name of neither kind is refused before the folder is read.
    if (Line.Output)
        KindOfExport(*Line.Output);
    const auto quiz = Line.Quiz ? std::optional(FingerprintOfQuizFile(*Line.Quiz)) : std::nullopt;
    const ClassResults results = AggregateAttempts(ReadResultsFolder(Line.Input), quiz,
        Line.AllAttempts ? AttemptsShown::All : AttemptsShown::FirstOfEach);
    Output << ResultsReport(Line.Input, results) << std::flush;
    if (Line.Output) {
        WriteResultsExport(*Line.Output, results);
        Output << Tr("{1} written\n", *Line.Output) << std::flush;
    }
    // Tested last, so the export is already in place when standard output turns out to have
    // failed.
    if (!Output)
        throw ToolError(Tr("cannot write to standard output"));
}
