#include "PreviewCommand.h"

#include "AtomicFile.h"
#include "CheckCommand.h"
#include "FileContents.h"
#include "FilledText.h"
#include "PackCommand.h"
#include "PackedQuiz.h"
#include "PreviewPages.h"
#include "PreviewPdf.h"
#include "PreviewPngFolder.h"
#include "PrivateQuizFolder.h"
#include "QuizConstants.h"
#include "QuizSource.h"
#include "ToolError.h"
#include "Translate.h"
#include "WindowScreens.h"

#include <algorithm>
#include <cctype>

namespace {
constexpr size_t BlockLines = 1 + AnswersPerQuestion;
constexpr size_t QuizLines = QuestionsPerQuiz * BlockLines;

std::string NameOf(const std::string& Path)
{
    const size_t slash = Path.rfind('/');
    return slash == std::string::npos ? Path : Path.substr(slash + 1);
}

bool EndsWithPdf(const std::string& Path)
{
    std::string end = Path.size() >= 4 ? Path.substr(Path.size() - 4) : "";
    std::transform(end.begin(), end.end(), end.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return end == ".pdf";
}

// The program counts a question right only against one "+"; without exactly one, the teacher's
// copy could not say which answer that is.
bool EveryQuestionHasOneMark(const std::vector<std::string>& Lines)
{
    for (size_t first = 0; first < QuizLines; first += BlockLines) {
        const auto marks = std::count_if(Lines.begin() + long(first) + 1,
            Lines.begin() + long(first + BlockLines),
            [](const std::string& Line) { return Line.starts_with('+'); });
        if (marks != 1)
            return false;
    }
    return true;
}

bool IsFortyLines(const std::vector<std::string>& Lines)
{
    return Lines.size() >= QuizLines
        && std::all_of(Lines.begin() + long(QuizLines), Lines.end(),
            [](const std::string& Line) { return Line.empty(); });
}
}

std::string DefaultPreviewOutput(const std::string& Quiz)
{
    const size_t slash = Quiz.rfind('/');
    const size_t dot = Quiz.rfind('.');
    const bool hasExtension
        = dot != std::string::npos && dot > 0 && (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? Quiz.substr(0, dot) : Quiz) + "-preview.pdf";
}

void PreviewCommand(const CommandLine& Line, std::ostream& Output, std::ostream& Notes)
{
    const std::string bytes = ReadFileContents(Line.Input);
    const auto kind = Line.Kind ? Line.Kind : GuessQuizFileKind(bytes);
    if (!kind)
        throw UsageError(Filled(
            Tr("cannot tell whether %1 is a plain or a packed quiz; say which with --plain or "
               "--packed"),
            { Line.Input }));

    std::vector<std::string> lines;
    std::string packed;
    if (*kind == QuizFileKind::Plain) {
        lines = EncodeQuizSource(SplitSourceLines(bytes), Line.Input);
        packed = PackLines(lines);
    } else {
        PackedLines read = ReadPackedFile(Line.Input, bytes);
        if (read.Damage)
            throw *read.Damage;
        lines = std::move(read.Lines);
        // The window reads the very bytes the students' copy will hold.
        packed = bytes;
    }

    for (const QuizProblem& problem : CheckQuizFile(Line.Input, bytes, *kind))
        Notes << ToolError::Format(Line.Input, problem.Line, problem.Column, problem.Message)
              << '\n';
    Notes << std::flush;
    if (!IsFortyLines(lines) || !EveryQuestionHasOneMark(lines))
        throw ToolError(Filled(Tr("%1: no preview, since the program would not score it as "
                                  "meant: every question needs exactly one answer marked \"+\", "
                                  "and the file 40 lines; nothing was written"),
            { Line.Input }));

    const std::string output = Line.Output.value_or(DefaultPreviewOutput(Line.Input));
    const bool pdf = EndsWithPdf(output);
    if (pdf)
        RefuseSameFile(Line.Input, output);

    WindowScreens screens;
    {
        PrivateQuizFolder folder(packed);
        screens = CaptureWindowScreens();
    }
    const std::vector<PreviewPage> pages = PreviewPages(screens, NameOf(Line.Input));
    if (pdf) {
        WriteFileAtomically(output, PreviewPdf(pages, NameOf(Line.Input)));
        Output << Filled(Tr("wrote %1: %2 pages"), { output, std::to_string(pages.size()) })
               << '\n';
    } else {
        WritePreviewPngFolder(output, pages);
        Output << Filled(Tr("wrote %1 pictures to %2"), { std::to_string(pages.size()), output })
               << '\n';
    }
    Output << std::flush;
}
