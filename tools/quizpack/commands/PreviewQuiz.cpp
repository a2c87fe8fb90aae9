#include "PreviewQuiz.h"

#include "CheckCommand.h"
#include "FileContents.h"
#include "PackedQuiz.h"
#include "QuizConstants.h"
#include "ToolError.h"
#include "Translate.h"

#include <algorithm>
#include <cctype>

namespace {
// The program counts a question right only against one "+"; without exactly one, the teacher's
// copy could not say which answer that is.
bool EveryQuestionHasOneMark(const std::vector<std::string>& Lines)
{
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

std::string PreviewQuizBytes(const CommandLine& Line, std::ostream& Notes)
{
    const std::string bytes = ReadFileContents(Line.Input);
    const AnalysedQuiz quiz = CheckQuizFile(Line, bytes);
    Notes << QuizFindings(Line.Input, quiz) << std::flush;
    const std::vector<std::string>& lines = quiz.Lines;
    // The teacher's copy marks the answer the program counts right, so a quiz that would be scored
    // other than meant, or not be read whole, gets no preview.
    if (quiz.Breaks() || !EveryQuestionHasOneMark(lines))
        throw ToolError(Tr("{1}: no preview, since the program would not score it as meant: mend "
                           "the problems above first; nothing was written",
            Line.Input));
    // The window reads the very bytes the students' copy will hold.
    return quiz.Kind == QuizFileKind::Packed
        ? bytes
        : PackLines({ lines.begin(), lines.begin() + QuizLines });
}

std::string DefaultPreviewOutput(const std::string& Quiz, const PreviewSide& Side)
{
    return Side.DefaultDocument(WithoutExtension(Quiz) + "-preview");
}

bool IsPdfPath(const std::string& Path)
{
    std::string end = Path.size() >= 4 ? Path.substr(Path.size() - 4) : "";
    std::transform(end.begin(), end.end(), end.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return end == ".pdf";
}

std::string PreviewQuizName(const std::string& Path) { return FileNameOf(Path); }
