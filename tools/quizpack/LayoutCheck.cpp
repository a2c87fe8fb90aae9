#include "LayoutCheck.h"

#include "AnswerLabels.h"
#include "Form1Description.h"
#include "QuizConstants.h"
#include "TFont.h"
#include "TextLayout.h"

#include <cmath>
#include <stdexcept>
#include <variant>

namespace {
constexpr int BlockLines = 1 + AnswersPerQuestion;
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
        const std::string question = "question " + std::to_string(q);
        const QSize size = MeasureCaption(
            questionFont, Lines[size_t(questionLine - 1)], questionRules, label.Bounds.Width);
        if (size.height() > label.Bounds.Height) {
            problems.push_back({ questionLine, 0,
                "the text of " + question + " takes "
                    + std::to_string(questionLines.LinesOf(size.height())) + " lines ("
                    + std::to_string(size.height()) + " px) in its "
                    + std::to_string(label.Bounds.Width) + " x "
                    + std::to_string(label.Bounds.Height) + " px box, which shows "
                    + std::to_string(questionLines.LinesIn(label.Bounds.Height))
                    + ": it is cut off at the top and the bottom" });
        }
        for (int a = 1; a <= AnswersPerQuestion && questionLine + a <= lineCount; ++a) {
            const std::string& line = Lines[size_t(questionLine + a - 1)];
            const std::string caption
                = AnswerCaptionPrefix + (line.empty() ? line : line.substr(1));
            const int width = MeasureCaption(answerFont, caption, answerRules, 0).width();
            if (width > AnswerLabelWidth)
                problems.push_back({ questionLine + a, 0,
                    "answer " + std::to_string(a) + " of " + question + " is "
                        + std::to_string(width) + " px wide, and its strip "
                        + std::to_string(AnswerLabelWidth) + " px: the end is cut off" });
        }
    }
    return problems;
}
