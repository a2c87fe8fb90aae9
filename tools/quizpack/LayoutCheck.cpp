#include "LayoutCheck.h"

#include "AnswerLabels.h"
#include "Form1Description.h"
#include "QuizConstants.h"
#include "TFont.h"
#include "TextLayout.h"
#include "Translate.h"

#include <algorithm>
#include <cmath>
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

TFont QuestionFont(const LabelDescription& Label)
{
    TFont font;
    font.SetName(Label.Font.Name);
    font.SetHeight(Label.Font.Height);
    font.SetCharset(Label.Font.Charset);
    font.SetStyle(Label.Font.Style);
    return font;
}

TFont AnswerFont()
{
    TFont font;
    font.SetName(AnswerLabelFontName);
    font.SetHeight(
        -static_cast<int>(std::lround(AnswerLabelFontSize * DesignPixelsPerInch / 72.0)));
    // The strips show the bytes in the system's code page, which for a Russian class is this one.
    font.SetCharset(RUSSIAN_CHARSET);
    return font;
}

// How many lines of wrapped text take Height pixels: the first line's height, then the step from
// one line to the next, both measured under the same rules.
class LineCounter {
public:
    LineCounter(const TFont& Font, const TextLayoutRules& Rules, int Width)
        : m_First(MeasureText(Font.ToQFont(), "x", Rules, Width).height())
        , m_Step(MeasureText(Font.ToQFont(), "x\nx", Rules, Width).height() - m_First)
    {
    }

    // Whole lines that fit in Height, and lines that a text of Height pixels holds.
    int LinesIn(int Height) const { return Height < m_First ? 0 : 1 + (Height - m_First) / m_Step; }
    int LinesOf(int Height) const { return 1 + (Height - m_First + m_Step / 2) / m_Step; }

private:
    int m_First;
    int m_Step;
};
}

std::vector<QuizProblem> CheckQuizLayout(const std::vector<std::string>& Lines)
{
    const LabelDescription& label = QuestionLabel();
    const TFont questionFont = QuestionFont(label);
    const TextLayoutRules questionRules { label.WordWrap, true };
    const TFont answerFont = AnswerFont();
    const TextLayoutRules answerRules { false, true };
    const LineCounter questionLines(questionFont, questionRules, label.Bounds.Width);

    std::vector<QuizProblem> problems;
    const auto lineCount = static_cast<int>(Lines.size());
    for (int q = 1; q <= QuestionsPerQuiz; ++q) {
        const int questionLine = (q - 1) * BlockLines + 1;
        if (questionLine > lineCount)
            break;
        const QSize size = MeasureCaption(
            questionFont, Lines[size_t(questionLine - 1)], questionRules, label.Bounds.Width);
        if (size.height() > label.Bounds.Height) {
            const int needs = questionLines.LinesOf(size.height());
            problems.push_back({ questionLine, 0,
                TrN("question {1} needs {2} line, and its box shows {3}: the text is cut off at "
                    "the top and the bottom",
                    "question {1} needs {2} lines, and its box shows {3}: the text is cut off at "
                    "the top and the bottom",
                    needs, q, needs, questionLines.LinesIn(label.Bounds.Height)),
                ProblemKind::Looks });
        }
        for (int a = 1; a <= AnswersPerQuestion && questionLine + a <= lineCount; ++a) {
            const std::string& line = Lines[size_t(questionLine + a - 1)];
            const std::string caption
                = AnswerCaptionPrefix + (line.empty() ? line : line.substr(1));
            const int width = MeasureCaption(answerFont, caption, answerRules, 0).width();
            if (width > AnswerLabelWidth) {
                // In characters of this answer's own average width, rounded up: what to cut.
                const auto characters = static_cast<long long>(caption.size());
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
