/*
 * Moves the quiz on one question at a time and keeps the score. StartQuiz comes first; each
 * question then takes SelectAnswer and ConfirmAnswer, with NextQuestion in between until
 * ConfirmAnswer returns true.
 */
#include "QuizState.h"

#include <utility>

LoadedQuestion QuizState::StartQuiz()
{
    m_QuestionNumber = 0;
    m_CorrectCount = 0;
    // No question has number -1, so the first confirm takes nothing off the count.
    m_ScoredQuestion = -1;
    m_Reader.OpenQuizFile();
    return NextQuestion();
}

LoadedQuestion QuizState::NextQuestion()
{
    // Reading comes before any change here, so if it throws, the question on display can be
    // confirmed again.
    QuizQuestion question = m_Reader.ReadQuestion();
    // An unmarked question is scored against the mark of the last question that had one.
    if (question.Marked != 0)
        m_CorrectAnswer = question.Marked;
    ++m_QuestionNumber;
    if (m_QuestionNumber == QuestionsPerQuiz)
        m_Reader.CloseQuizFile();
    m_SelectedAnswer = 0;
    return { std::move(question), m_QuestionNumber == QuestionsPerQuiz };
}

void QuizState::SelectAnswer(int32_t Index) { m_SelectedAnswer = Index; }

bool QuizState::ConfirmAnswer()
{
    // Confirming one question twice, first right and then wrong, takes a count of 2 to 3 and back
    // to 2.
    if (m_ScoredQuestion == m_QuestionNumber && m_ScoredRight)
        --m_CorrectCount;
    m_ScoredQuestion = m_QuestionNumber;
    m_ScoredRight = m_CorrectAnswer == m_SelectedAnswer;
    if (m_ScoredRight)
        ++m_CorrectCount;
    return m_QuestionNumber == QuestionsPerQuiz;
}

ResultGrade QuizState::FinalGrade() const
{
    if (m_CorrectCount == 5 || m_CorrectCount == 6)
        return ResultGrade::Good;
    if (m_CorrectCount == 7 || m_CorrectCount == 8)
        return ResultGrade::Excellent;
    return ResultGrade::Poor;
}
