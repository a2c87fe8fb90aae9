/*
 * Builds the record of one pass from the reports of its start, of each confirmed question and of
 * its end. Wall-clock readings become the start and end texts; differences between steady-clock
 * readings become the seconds per answer. Before the end, Current fills the end and the score into
 * a copy, so it can be called repeatedly without touching the record.
 */
#include "AttemptRecorder.h"

#include "AttemptTime.h"

#include <chrono>
#include <utility>

AttemptRecorder::Clock AttemptRecorder::SystemClock()
{
    return Clock {
        [] { return std::time(nullptr); },
        [] {
            return static_cast<int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now().time_since_epoch())
                                            .count());
        },
    };
}

AttemptRecorder::AttemptRecorder(Attempt Identity, Clock Time)
    : m_Clock(std::move(Time))
    , m_Value(std::move(Identity))
{
    m_Value.Finished = false;
    m_Value.Answers.clear();
    m_Value.Right = 0;
    m_Value.Grade.reset();
}

void AttemptRecorder::Started()
{
    m_Started = true;
    m_Value.Started = LocalAttemptTime(m_Clock.Now()).Text();
    m_QuestionShown = m_Clock.SteadyMilliseconds();
    m_LastQuestionShown = m_QuestionShown;
}

void AttemptRecorder::AnswerConfirmed(const PassOutcome::Answer& Answer)
{
    const int64_t now = m_Clock.SteadyMilliseconds();
    std::vector<AttemptAnswer>& answers = m_Value.Answers;
    // The same question again (its read failed and the student confirmed once more): its record
    // is replaced, timed from when it first showed.
    int64_t shown = m_QuestionShown;
    if (!answers.empty() && answers.back().Question == Answer.Question) {
        answers.pop_back();
        shown = m_LastQuestionShown;
    }
    // Rounded to the nearest second: 1499 ms gives 1 and 1500 ms gives 2. A reading that is not
    // later than the showing counts as 0.
    const int64_t milliseconds = now > shown ? now - shown : 0;
    answers.push_back(
        { Answer.Question, Answer.Chosen, Answer.Right, (milliseconds + 500) / 1000 });
    // Carried over after a replacement too, so further repeats still count from the first showing:
    // shown at 1000, confirmed at 4000 and again at 9000, a question records 3 s, then 8 s.
    m_LastQuestionShown = shown;
    m_QuestionShown = now;
}

void AttemptRecorder::PassEnded(const PassOutcome& Outcome)
{
    m_Value.Ended = LocalAttemptTime(m_Clock.Now()).Text();
    m_Value.Finished = true;
    m_Value.Right = Outcome.Right;
    m_Value.Grade = Outcome.Grade;
}

Attempt AttemptRecorder::Current() const
{
    if (m_Value.Finished)
        return m_Value;
    Attempt value = m_Value;
    value.Ended = LocalAttemptTime(m_Clock.Now()).Text();
    // Empty when Started was not called and Identity brought no start; the pass then starts and
    // ends at the same moment.
    if (value.Started.empty())
        value.Started = value.Ended;
    value.Right = 0;
    for (const AttemptAnswer& answer : value.Answers)
        value.Right += answer.Right ? 1 : 0;
    return value;
}
