#include "TimerTable.h"

class TimerTable::Timer final : public ITimer {
public:
    Timer(TimerTable& Table, std::function<void()> OnTimeout)
        : m_Table(Table)
        , m_OnTimeout(std::move(OnTimeout))
        , m_Next(Table.m_First)
    {
        Table.m_First = this;
    }
    ~Timer() override
    {
        Stop();
        Timer** link = &m_Table.m_First;
        while (*link != this)
            link = &(*link)->m_Next;
        *link = m_Next;
    }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void Start(int64_t Milliseconds) override
    {
        Stop();
        m_Id = m_Table.NextId();
        m_Table.m_Alarms.SetAlarm(m_Id, Milliseconds < 0 ? 0 : Milliseconds);
    }
    void Stop() override
    {
        if (m_Id != 0)
            m_Table.m_Alarms.ClearAlarm(m_Id);
        m_Id = 0;
    }

private:
    friend class TimerTable;

    TimerTable& m_Table;
    std::function<void()> m_OnTimeout;
    Timer* m_Next;
    // The number of the alarm set by the last start; 0 while none is set.
    uint32_t m_Id = 0;
};

TimerTable::TimerTable(ITimerAlarms& Alarms)
    : m_Alarms(Alarms)
{
}

std::unique_ptr<ITimer> TimerTable::CreateTimer(std::function<void()> OnTimeout)
{
    return std::make_unique<Timer>(*this, std::move(OnTimeout));
}

uint32_t TimerTable::NextId()
{
    // 0 is no alarm; a number comes round again only after 2^32 starts, and never while in use.
    for (;;) {
        if (++m_LastId == 0)
            continue;
        const Timer* timer = m_First;
        while (timer != nullptr && timer->m_Id != m_LastId)
            timer = timer->m_Next;
        if (timer == nullptr)
            return m_LastId;
    }
}

void TimerTable::Fired(uint32_t Id)
{
    Timer* timer = m_First;
    while (timer != nullptr && timer->m_Id != Id)
        timer = timer->m_Next;
    if (timer == nullptr || Id == 0)
        return;
    // Single-shot: the alarm is done before the callback, which may start the timer again.
    timer->Stop();
    if (timer->m_OnTimeout)
        timer->m_OnTimeout();
}
