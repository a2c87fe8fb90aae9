#include "LayoutCheck.h"

#include "AnswerLabels.h"
#include "Form1Description.h"
#include "FormsBackend.h"
#include "QuizConstants.h"
#include "TForm.h"
#include "TextLayout.h"
#include "Translate.h"

#include <algorithm>
#include <stdexcept>
#include <variant>

namespace {
// The strips' font is given in points; the window is laid out for this resolution.
constexpr int DesignPixelsPerInch = 96;

const LabelDescription& QuestionLabel()
{
    for (const ControlDescription& control : Form1Description().Controls)
        if (const auto* label = std::get_if<LabelDescription>(&control);
            label != nullptr && label->Name == "Label1")
            return *label;
    throw std::logic_error("the window's description has no Label1");
}

TFont AnswerFont()
{
    TFont font;
    font.SetName(AnswerLabelFontName);
    font.SetHeight(TFont::HeightOfPoints(AnswerLabelFontSize, DesignPixelsPerInch));
    // The strips show the bytes in the system's code page, which for a Russian class is this one.
    font.SetCharset(RUSSIAN_CHARSET);
    return font;
}
}

std::vector<QuizProblem> CheckQuizLayout(
    const std::vector<std::string>& Lines, ITextMeasurer& Measurer)
{
    const LabelDescription& label = QuestionLabel();
    TFont questionFont;
    ApplyFont(questionFont, label.Font);
    const TextLayoutRules questionRules { label.WordWrap, true };
    const TFont answerFont = AnswerFont();
    const TextLayoutRules answerRules { false, true };
    // Whole lines of the question's font that the box shows.
    const int shownLines = 1
        + (label.Bounds.Height * SubPixels - Measurer.LineHeight(questionFont))
            / Measurer.LineSpacing(questionFont);

    std::vector<QuizProblem> problems;
    const auto lineCount = static_cast<int>(Lines.size());
    for (int q = 1; q <= QuestionsPerQuiz; ++q) {
        const int questionLine = (q - 1) * BlockLines + 1;
        if (questionLine > lineCount)
            break;
        const ProgramText text(Lines[size_t(questionLine - 1)]);
        const TSize size
            = MeasureCaption(text, questionFont, questionRules, label.Bounds.Width, Measurer);
        if (size.Height > label.Bounds.Height) {
            const auto needs = static_cast<int>(LayOutText(text, questionFont, questionRules,
                label.Layout, label.Bounds.Width, label.Bounds.Height, Measurer)
                                                    .Lines.size());
            problems.push_back({ questionLine, 0,
                TrN("question {1} needs {2} line, and its box shows {3}: the text is cut off at "
                    "the top and the bottom",
                    "question {1} needs {2} lines, and its box shows {3}: the text is cut off at "
                    "the top and the bottom",
                    needs, q, needs, shownLines),
                ProblemKind::Looks });
        }
        for (int a = 1; a <= AnswersPerQuestion && questionLine + a <= lineCount; ++a) {
            const std::string& line = Lines[size_t(questionLine + a - 1)];
            const ProgramText caption(AnswerCaptionPrefix + (line.empty() ? line : line.substr(1)));
            const int width = MeasureCaption(caption, answerFont, answerRules, 0, Measurer).Width;
            if (width > AnswerLabelWidth) {
                // In characters of this answer's own average width, rounded up: what to cut.
                const auto characters = static_cast<long long>(caption.Size());
                const long long over
                    = std::max(1LL, ((width - AnswerLabelWidth) * characters + width - 1) / width);
                problems.push_back({ questionLine + a, 0,
                    TrN("answer {1} of question {2} is about {3} character too long for its "
                        "strip: the end is cut off",
                        "answer {1} of question {2} is about {3} characters too long for its "
                        "strip: the end is cut off",
                        over, a, q, over),
                    ProblemKind::Looks });
            }
        }
    }
    return problems;
}

std::vector<QuizProblem> CheckQuizLayout(const std::vector<std::string>& Lines)
{
    return CheckQuizLayout(Lines, FormsBackend().TextMeasurer());
}
