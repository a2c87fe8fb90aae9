#include "QuizDocument.h"

#include "QuizConstants.h"
#include "UnicodeText.h"

#include <stdexcept>
#include <utility>

namespace {
constexpr char32_t Replacement = 0xFFFD;

void CheckAnswerNumber(int Answer, int Lowest)
{
    if (Answer < Lowest || Answer > AnswersPerQuestion)
        throw std::out_of_range("no answer " + std::to_string(Answer) + " in a question");
}

template <typename Value> bool Change(Value& Field, Value NewValue)
{
    if (Field == NewValue)
        return false;
    Field = std::move(NewValue);
    return true;
}
}

std::string DocumentText(std::string_view Text)
{
    std::string text;
    text.reserve(Text.size());
    while (!Text.empty()) {
        const Utf8Decoded decoded = DecodeUtf8(Text);
        for (size_t i = 0; i < decoded.Characters.size(); ++i) {
            const char32_t character = decoded.Characters[i];
            const bool crlf = character == U'\r' && i + 1 < decoded.Characters.size()
                && decoded.Characters[i + 1] == U'\n';
            if (crlf)
                continue;
            // U+FEFF is invisible and has no place in a quiz file: the reader drops it too.
            if (character == 0xFEFF)
                continue;
            AppendUtf8(text, character == U'\r' || character == U'\n' ? U' ' : character);
        }
        if (decoded.Valid)
            break;
        // Past the characters decoded, the one byte at fault, then on from the next.
        std::string good;
        for (const char32_t character : decoded.Characters)
            AppendUtf8(good, character);
        AppendUtf8(text, Replacement);
        Text.remove_prefix(good.size() + 1);
    }
    return text;
}

QuizDocument::QuizDocument(const DocumentQuiz& Quiz, std::string File, QuizFileKind Kind)
    : m_File(std::move(File))
    , m_Kind(Kind)
{
    for (int q = 1; q <= QuestionsPerQuiz; ++q) {
        const DocumentQuestion& question = Quiz[size_t(q - 1)];
        SetQuestionText(q, question.Text);
        for (int a = 1; a <= AnswersPerQuestion; ++a)
            SetAnswer(q, a, question.Answers[size_t(a - 1)]);
        SetMarked(q, question.Marked);
    }
    m_Dirty = false;
}

QuizDocument::QuizDocument(const DocumentQuiz& Quiz, std::string File, QuizFileKind Kind,
    std::shared_ptr<const SourceLayout> Layout)
    : QuizDocument(Quiz, std::move(File), Kind)
{
    m_Layout = std::move(Layout);
}

const DocumentQuestion& QuizDocument::Question(int Number) const
{
    if (Number < 1 || Number > QuestionsPerQuiz)
        throw std::out_of_range("no question " + std::to_string(Number) + " in a quiz");
    return m_Quiz[size_t(Number - 1)];
}

DocumentQuestion& QuizDocument::EditedQuestion(int Number)
{
    return const_cast<DocumentQuestion&>(std::as_const(*this).Question(Number));
}

bool QuizDocument::SetQuestionText(int Question, std::string_view Text)
{
    const bool changed = Change(EditedQuestion(Question).Text, DocumentText(Text));
    m_Dirty = m_Dirty || changed;
    return changed;
}

bool QuizDocument::SetAnswer(int Question, int Answer, std::string_view Text)
{
    DocumentQuestion& question = EditedQuestion(Question);
    CheckAnswerNumber(Answer, 1);
    const bool changed = Change(question.Answers[size_t(Answer - 1)], DocumentText(Text));
    m_Dirty = m_Dirty || changed;
    return changed;
}

bool QuizDocument::SetMarked(int Question, int Answer)
{
    DocumentQuestion& question = EditedQuestion(Question);
    CheckAnswerNumber(Answer, 0);
    const bool changed = Change(question.Marked, Answer);
    m_Dirty = m_Dirty || changed;
    return changed;
}

void QuizDocument::MarkSaved(std::string File, std::shared_ptr<const SourceLayout> Layout)
{
    m_File = std::move(File);
    m_Layout = std::move(Layout);
    m_Kind = QuizFileKind::Plain;
    m_Dirty = false;
}
