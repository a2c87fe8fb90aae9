#include "HintClock.h"

void HintClock::PointerRested(int64_t Now)
{
    if (m_State == State::Idle || m_State == State::Waiting) {
        m_State = State::Waiting;
        m_Since = Now;
    }
}

HintClock::Change HintClock::PointerLeft()
{
    const bool shown = m_State == State::Showing;
    m_State = State::Idle;
    return shown ? Change::Hide : Change::None;
}

HintClock::Change HintClock::Interrupted()
{
    if (m_State == State::Waiting)
        m_State = State::Idle;
    if (m_State != State::Showing)
        return Change::None;
    m_State = State::Spent;
    return Change::Hide;
}

HintClock::Change HintClock::Tick(int64_t Now)
{
    if (m_State == State::Waiting && Now - m_Since >= HintPause) {
        m_State = State::Showing;
        m_Since = Now;
        return Change::Show;
    }
    if (m_State == State::Showing && Now - m_Since >= HintHidePause) {
        m_State = State::Spent;
        return Change::Hide;
    }
    return Change::None;
}

std::optional<int64_t> HintClock::Deadline() const
{
    if (m_State == State::Waiting)
        return m_Since + HintPause;
    if (m_State == State::Showing)
        return m_Since + HintHidePause;
    return std::nullopt;
}
