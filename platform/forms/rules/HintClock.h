#pragma once

#include <cstdint>
#include <optional>

// When a control's hint shows and goes, fed by the pointer's visits and by a clock in
// milliseconds: it shows once the pointer has rested on the control for HintPause, and goes after
// HintHidePause, at a press, or when the pointer leaves. One hint per visit: once it has gone the
// pointer must leave and come back. The clock never reads the time itself.
class HintClock {
public:
    static constexpr int64_t HintPause = 500;
    static constexpr int64_t HintHidePause = 2500;

    enum class Change { None, Show, Hide };

    // The pointer moved on the control, or came onto it: the rest starts again.
    void PointerRested(int64_t Now);
    // The pointer left the control: a shown hint goes, and the next visit may show one again.
    Change PointerLeft();
    // A press on the control, or the control hidden: a waiting hint is called off, a shown one
    // goes and does not come back during this visit.
    Change Interrupted();
    // Time has passed; call at Deadline().
    Change Tick(int64_t Now);
    // When Tick next has something to do.
    std::optional<int64_t> Deadline() const;
    bool Showing() const { return m_State == State::Showing; }

private:
    enum class State { Idle, Waiting, Showing, Spent };
    State m_State = State::Idle;
    int64_t m_Since = 0;
};
