#include "DocumentSource.h"

#include "QuizConstants.h"
#include "UnicodeText.h"

namespace {
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// A question's lines in the saved source: its own, four answers, and the blank line after it.
constexpr int SourceBlockLines = BlockLines + 1;

// The answer line without its first character, which the program takes as the marker.
std::string WithoutMarker(const std::string& Line)
{
    const Utf8Decoded first = DecodeUtf8(Line.substr(0, 4));
    std::string marker;
    if (!first.Characters.empty())
        AppendUtf8(marker, first.Characters[0]);
    else if (!Line.empty())
        marker = Line.substr(0, 1);
    return Line.substr(marker.size());
}
}

DocumentQuiz QuizOfLines(const std::vector<std::string>& Lines)
{
    static const std::string missing;
    const auto line = [&](int Number) -> const std::string& {
        return size_t(Number) <= Lines.size() ? Lines[size_t(Number - 1)] : missing;
    };
    DocumentQuiz quiz;
    for (int q = 1; q <= QuestionsPerQuiz; ++q) {
        DocumentQuestion& question = quiz[size_t(q - 1)];
        const int questionLine = (q - 1) * BlockLines + 1;
        question.Text = line(questionLine);
        for (int a = 1; a <= AnswersPerQuestion; ++a) {
            const std::string& answer = line(questionLine + a);
            question.Answers[size_t(a - 1)] = WithoutMarker(answer);
            if (answer.starts_with('+'))
                question.Marked = a;
        }
    }
    return quiz;
}

std::string PlainSourceOf(const DocumentQuiz& Quiz)
{
    std::string text(ByteOrderMark);
    for (size_t q = 0; q < Quiz.size(); ++q) {
        const DocumentQuestion& question = Quiz[q];
        if (q > 0)
            text += '\n';
        text += question.Text + '\n';
        for (size_t a = 0; a < question.Answers.size(); ++a) {
            text += question.Marked == static_cast<int>(a) + 1 ? '+' : '-';
            text += question.Answers[a] + '\n';
        }
    }
    return text;
}

SourceField SourceFieldAt(int Line)
{
    const int question = (Line - 1) / SourceBlockLines + 1;
    const int offset = (Line - 1) % SourceBlockLines;
    if (Line < 1 || question > QuestionsPerQuiz || offset > AnswersPerQuestion)
        return {};
    return { question, offset };
}
