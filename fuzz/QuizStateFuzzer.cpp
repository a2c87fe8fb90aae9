// libFuzzer target: the input is the quiz file "test", its reads cut and failed as its last
// byte says (FuzzedReads), and QuizState goes through a whole pass the way the window drives it:
// an answer chosen from the input's bytes, a confirm, the next question, each failure of the
// file caught as the window reports it and the next press trying again. Whatever the bytes, the
// pass ends after eight questions with the file closed, and a failed read changes no field.

#include "EInOutError.h"
#include "FuzzFolder.h"
#include "FuzzedReads.h"
#include "QuizState.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
// Eight confirms finish a pass; each failed read costs one more press. Only one read can fail.
constexpr int MostPresses = QuestionsPerQuiz + 1;

[[noreturn]] void Broken(const char* What)
{
    std::fprintf(stderr, "%s\n", What);
    std::abort();
}

struct Fields {
    int32_t QuestionNumber, CorrectAnswer, SelectedAnswer, CorrectCount;
    explicit Fields(const QuizState& Quiz)
        : QuestionNumber(Quiz.QuestionNumber())
        , CorrectAnswer(Quiz.CorrectAnswer())
        , SelectedAnswer(Quiz.SelectedAnswer())
        , CorrectCount(Quiz.CorrectCount())
    {
    }
    bool operator==(const Fields&) const = default;
};

// Loads a question as the window does; true when one came. A failure must be the injected read
// error and must leave every field as it was.
template <typename Load> bool LoadQuestion(const QuizState& Quiz, int& Failures, Load&& LoadIt)
{
    const Fields before(Quiz);
    try {
        const LoadedQuestion loaded = LoadIt();
        if (loaded.Question.Marked < 0 || loaded.Question.Marked > AnswersPerQuestion)
            Broken("Marked out of range");
        if (loaded.IsLast != (Quiz.QuestionNumber() == QuestionsPerQuiz)
            || Quiz.SelectedAnswer() != 0)
            Broken("the loaded question's state is wrong");
        if (loaded.Question.Marked != 0 && Quiz.CorrectAnswer() != loaded.Question.Marked)
            Broken("CorrectAnswer is not the question's mark");
        if (Quiz.Reader().IsOpen() == loaded.IsLast)
            Broken("the file is open after question 8, or closed before it");
        return true;
    } catch (const EInOutError& error) {
        ++Failures;
        if (error.ErrorCode() != 30 || Failures > 1)
            Broken("a failure other than the one injected read error");
        // StartQuiz resets only counters that a new QuizState holds at 0 already.
        if (!(Fields(Quiz) == before))
            Broken("a failed read changed the quiz state");
        return false;
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    FuzzFolder::Instance().WriteFile(QuizReader::QuizFileName, Data, Size);
    FuzzedReads reads(Size == 0 ? 0 : Data[Size - 1], FuzzFolder::Instance().Path());
    const auto answerFor = [&](int Press) {
        return Size == 0 ? 1 : 1 + Data[size_t(Press) % Size] % AnswersPerQuestion;
    };

    QuizState quiz;
    int failures = 0;
    LoadQuestion(quiz, failures, [&] { return quiz.StartQuiz(); });
    if (quiz.Reader().KeyPos() < 1 || quiz.Reader().KeyPos() > 5)
        Broken("KeyPos out of range");
    bool finished = false;
    for (int press = 1; press <= MostPresses && !finished; ++press) {
        quiz.SelectAnswer(answerFor(press));
        finished = quiz.ConfirmAnswer();
        if (!finished)
            LoadQuestion(quiz, failures, [&] { return quiz.NextQuestion(); });
        if (quiz.Reader().KeyPos() < 1 || quiz.Reader().KeyPos() > 5)
            Broken("KeyPos out of range");
    }
    if (!finished || quiz.QuestionNumber() != QuestionsPerQuiz || quiz.Reader().IsOpen())
        Broken("the pass did not end after eight questions with the file closed");
    if (quiz.CorrectCount() < 0 || quiz.CorrectCount() > QuestionsPerQuiz)
        Broken("CorrectCount out of range");
    const ResultGrade grade = quiz.FinalGrade();
    const int32_t right = quiz.CorrectCount();
    if (grade
        != (right >= 7       ? ResultGrade::Excellent
                : right >= 5 ? ResultGrade::Good
                             : ResultGrade::Poor))
        Broken("the grade does not follow the count");
    return 0;
}
