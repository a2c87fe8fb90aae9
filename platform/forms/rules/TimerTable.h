#pragma once

#include "Peers.h"

#include <cstdint>
#include <functional>
#include <memory>

// What an event loop that wakes the program by a number gives for timers (Win32's WM_TIMER, a
// page's setTimeout): one alarm per number, which the loop reports back to TimerTable::Fired.
class ITimerAlarms {
public:
    virtual ~ITimerAlarms() = default;
    // Reports Id to the table once Milliseconds (0 or more) have passed; never inside this call.
    virtual void SetAlarm(uint32_t Id, int64_t Milliseconds) = 0;
    // Id's alarm is called off; a report already on its way is dropped by the table.
    virtual void ClearAlarm(uint32_t Id) = 0;
};

// The single-shot timers (ITimer) of such a backend, over its alarms. Each start takes a number
// of its own, so that a report of an alarm stopped or started again since, or of a timer gone,
// runs nothing. The table outlives its timers; a timer stopped, started again or gone takes its
// alarm with it.
class TimerTable {
public:
    explicit TimerTable(ITimerAlarms& Alarms);
    TimerTable(const TimerTable&) = delete;
    TimerTable& operator=(const TimerTable&) = delete;

    std::unique_ptr<ITimer> CreateTimer(std::function<void()> OnTimeout);
    // From the event loop: Id's alarm went off. Runs its timer's callback once, or nothing for a
    // stale or unknown number.
    void Fired(uint32_t Id);

private:
    class Timer;
    uint32_t NextId();

    ITimerAlarms& m_Alarms;
    // The timers made here and not yet gone, each linked to the next: a program has a few.
    Timer* m_First = nullptr;
    uint32_t m_LastId = 0;
};
