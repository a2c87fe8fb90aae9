#pragma once

#include "Attempt.h"
#include "PassOutcome.h"

#include <cstdint>
#include <ctime>
#include <functional>

// The attempt file's content for one pass, kept as the test window reports it (each question
// confirmed, the pass ended): whole at the face, or as far as it went when the window is closed
// first. It touches no file and no window; where the attempt goes is the program's business.
class AttemptRecorder {
public:
    // What it reads the time from: the wall clock for the start and the end, a steady clock in
    // milliseconds for the seconds each question took (a clock set back mid-pass changes none).
    struct Clock {
        std::function<std::time_t()> Now;
        std::function<int64_t()> SteadyMilliseconds;
    };
    static Clock SystemClock();

    // Identity holds the quiz's fingerprint, the student, the computer and the account; the rest
    // is the recorder's.
    AttemptRecorder(Attempt Identity, Clock Time);

    // The first question shows: the pass and its first question start now.
    void Started();
    void AnswerConfirmed(const PassOutcome::Answer& Answer);
    void PassEnded(const PassOutcome& Outcome);

    bool HasStarted() const { return m_Started; }
    bool HasEnded() const { return m_Value.Finished; }
    // The attempt: finished once the pass has ended; before that unfinished, with the answers
    // confirmed so far and ending now.
    Attempt Current() const;

private:
    Clock m_Clock;
    Attempt m_Value;
    bool m_Started = false;
    // When the question on display showed, on the steady clock.
    int64_t m_QuestionShown = 0;
    // When the last confirmed question showed, for a confirmation repeated after a failed read.
    int64_t m_LastQuestionShown = 0;
};
