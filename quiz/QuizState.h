#pragma once

#include "QuizQuestion.h"
#include "QuizReader.h"
#include "ResultGrade.h"

#include <cstdint>
#include <utility>

// A question just loaded, and whether it is the last of the pass.
struct LoadedQuestion {
    QuizQuestion Question;
    bool IsLast = false;
};

// The one pass through the test: how far it has come, the answer chosen, the right answers
// counted. StartQuiz and NextQuestion pass the reader's EInOutError on unchanged, and a failed
// read changes no field; the other operations cannot fail. It checks nothing else.
class QuizState {
public:
    explicit QuizState(QuizFileSource Source = {})
        : m_Reader(std::move(Source))
    {
    }

    // Resets the counters, opens the quiz file and loads question 1.
    LoadedQuestion StartQuiz();
    // Loads the next question; closes the file right after the last one has been read.
    LoadedQuestion NextQuestion();
    // Records answer Index (1 to 4) as the chosen one; the last call before a confirm counts.
    void SelectAnswer(int32_t Index);
    // Scores the chosen answer of the question on display; true when that was the last question.
    bool ConfirmAnswer();
    bool IsLastQuestion() const { return m_QuestionNumber == QuestionsPerQuiz; }
    ResultGrade FinalGrade() const;

    int32_t QuestionNumber() const { return m_QuestionNumber; }
    int32_t CorrectAnswer() const { return m_CorrectAnswer; }
    int32_t SelectedAnswer() const { return m_SelectedAnswer; }
    int32_t CorrectCount() const { return m_CorrectCount; }
    // Whether the last confirm scored its answer right; false before the first.
    bool ScoredRight() const { return m_ScoredQuestion >= 0 && m_ScoredRight; }
    const QuizReader& Reader() const { return m_Reader; }

private:
    QuizReader m_Reader;
    int32_t m_QuestionNumber = 0;
    int32_t m_CorrectAnswer = 0;
    int32_t m_SelectedAnswer = 0;
    int32_t m_CorrectCount = 0;
    // Which question the last confirm scored and whether it was right, so that confirming the
    // same question again after a failed read replaces its score instead of adding to it.
    int32_t m_ScoredQuestion = -1;
    bool m_ScoredRight = false;
};
