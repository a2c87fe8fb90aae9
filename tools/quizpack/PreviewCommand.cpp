/*
 * Makes the teacher's copy of a quiz by letting the window read the quiz and taking pictures of
 * it. The quiz is checked first and its findings are printed; one that would be misread stops
 * there. The packed bytes then go into a private folder, the screens are captured while that
 * folder is current, and the pictures are laid out as pages. The output name decides the form: a
 * PDF file, or a folder of PNG pictures.
 */
#include "PreviewCommand.h"

#include "AtomicFile.h"
#include "CheckCommand.h"
#include "FileContents.h"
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
std::string NameOf(const std::string& Path)
{
    const size_t slash = Path.rfind('/');
    return slash == std::string::npos ? Path : Path.substr(slash + 1);
}

// Case does not matter, so "Quiz.PDF" counts. The lambda takes an unsigned char because
// std::tolower is undefined for negative values other than EOF.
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
    // Here first is the index of a question's own line, and the count runs over the answer lines
    // after it, so a question text that starts with "+" is not counted. Lines must hold at least
    // QuizLines entries.
    for (long first = 0; first < QuizLines; first += BlockLines) {
        const auto marks
            = std::count_if(Lines.begin() + first + 1, Lines.begin() + first + BlockLines,
                [](const std::string& Line) { return Line.starts_with('+'); });
        if (marks != 1)
            return false;
    }
    return true;
}

}

std::string DefaultPreviewOutput(const std::string& Quiz)
{
    // A dot counts as the start of an extension only inside the last path part and not as its
    // first character. So "a/quiz.txt" gives "a/quiz-preview.pdf", while "a.b/quiz" and "a/.quiz"
    // keep their whole name before the suffix.
    const size_t slash = Quiz.rfind('/');
    const size_t dot = Quiz.rfind('.');
    const bool hasExtension
        = dot != std::string::npos && dot > 0 && (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? Quiz.substr(0, dot) : Quiz) + "-preview.pdf";
}

void PreviewCommand(const CommandLine& Line, std::ostream& Output, std::ostream& Notes)
{
    const std::string bytes = ReadFileContents(Line.Input);
    const AnalysedQuiz quiz = CheckQuizFile(Line, bytes);
    if (quiz.Note)
        Notes << *quiz.Note << '\n';
    for (const QuizProblem& problem : quiz.Problems)
        Notes << FormatProblem(Line.Input, problem) << '\n';
    // The findings are flushed before any refusal, whose message points to the problems above.
    Notes << std::flush;
    const std::vector<std::string>& lines = quiz.Lines;
    // The teacher's copy marks the answer the program counts right, so a quiz that would be scored
    // other than meant, or not be read whole, gets no preview.
    if (quiz.Breaks() || !EveryQuestionHasOneMark(lines))
        throw ToolError(Tr("{1}: no preview, since the program would not score it as meant: mend "
                           "the problems above first; nothing was written",
            Line.Input));

    const std::string output = Line.Output.value_or(DefaultPreviewOutput(Line.Input));
    // Any name without the PDF ending is taken as a folder for the pictures, so the comparison
    // with the input file is made for a PDF alone.
    const bool pdf = EndsWithPdf(output);
    if (pdf)
        RefuseSameFile(Line.Input, output);

    // The window reads the very bytes the students' copy will hold.
    const std::string packed = quiz.Kind == QuizFileKind::Packed
        ? bytes
        : PackLines({ lines.begin(), lines.begin() + QuizLines });
    // Declared outside the block so that the pictures outlive the private folder. The block must
    // end before anything is written: while the folder object lives it is the current folder, and
    // a relative output path would land inside it and be deleted with it.
    WindowScreens screens;
    {
        PrivateQuizFolder folder(packed);
        screens = CaptureWindowScreens();
    }
    const std::vector<PreviewPage> pages = PreviewPages(screens, NameOf(Line.Input));
    if (pdf) {
        WriteFileAtomically(output, PreviewPdf(pages, NameOf(Line.Input)));
        Output << TrN("wrote {1}: {2} page", "wrote {1}: {2} pages",
            static_cast<long long>(pages.size()), output, pages.size())
               << '\n';
    } else {
        WritePreviewPngFolder(output, pages);
        Output << TrN("wrote {1} picture to {2}", "wrote {1} pictures to {2}",
            static_cast<long long>(pages.size()), pages.size(), output)
               << '\n';
    }
    Output << std::flush;
}
