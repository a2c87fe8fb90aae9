// The single-shot timers the Win32 and web backends share, over alarms that only record what
// was asked of them; the loop's reports are sent by hand, stale ones too.
#include "TimerTable.h"

#include <gtest/gtest.h>

#include <map>

namespace {
// Stands in for the system's alarms so that a test can read which alarm a timer asked for and play
// the event loop itself. Starting a timer puts an entry in Set, Only gives its id, and the test
// passes that id to the table's Fired, which runs the callback if the id is still the current one.
// Stopping, firing or destroying a timer takes the entry out again.
class RecordedAlarms final : public ITimerAlarms {
public:
    void SetAlarm(uint32_t Id, int64_t Milliseconds) override { Set[Id] = Milliseconds; }
    void ClearAlarm(uint32_t Id) override { Set.erase(Id); }

    // The one alarm set; 0 when there is none or more than one.
    uint32_t Only() const { return Set.size() == 1 ? Set.begin()->first : 0; }

    std::map<uint32_t, int64_t> Set;
};

TEST(TimerTable, FiresOncePerStart)
{
    RecordedAlarms alarms;
    // The alarms are declared before the table and the timers after it, so they are destroyed in
    // the opposite order: a timer that goes still clears its alarm.
    TimerTable table(alarms);
    int runs = 0;
    auto timer = table.CreateTimer([&] { ++runs; });
    timer->Start(500);
    const uint32_t id = alarms.Only();
    ASSERT_NE(id, 0u);
    EXPECT_EQ(alarms.Set[id], 500);
    EXPECT_EQ(runs, 0) << "nothing runs inside Start";
    table.Fired(id);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(alarms.Set.empty()) << "a fired alarm is cleared";
    table.Fired(id);
    EXPECT_EQ(runs, 1) << "a second report of the same start runs nothing";
}

TEST(TimerTable, ReportsOfAnEarlierStartOrAStopRunNothing)
{
    RecordedAlarms alarms;
    TimerTable table(alarms);
    int runs = 0;
    auto timer = table.CreateTimer([&] { ++runs; });
    timer->Start(100);
    const uint32_t first = alarms.Only();
    timer->Start(200);
    const uint32_t second = alarms.Only();
    ASSERT_NE(second, 0u) << "a start again replaces the alarm";
    // A new id for each start is what lets the table tell a late report of the first start from
    // one of the second.
    EXPECT_NE(second, first);
    table.Fired(first);
    EXPECT_EQ(runs, 0) << "the report of the start before was on its way";
    timer->Stop();
    EXPECT_TRUE(alarms.Set.empty());
    table.Fired(second);
    EXPECT_EQ(runs, 0);
}

TEST(TimerTable, ATimerGoneTakesItsAlarmAndItsReportsRunNothing)
{
    RecordedAlarms alarms;
    TimerTable table(alarms);
    int runs = 0;
    // The two callbacks add different amounts, so the total tells which of them ran.
    auto kept = table.CreateTimer([&] { runs += 10; });
    auto gone = table.CreateTimer([&] { ++runs; });
    gone->Start(0);
    const uint32_t id = alarms.Only();
    gone.reset();
    EXPECT_TRUE(alarms.Set.empty());
    table.Fired(id);
    EXPECT_EQ(runs, 0);
    kept->Start(0);
    table.Fired(alarms.Only());
    EXPECT_EQ(runs, 10) << "the timer made before still fires";
}

TEST(TimerTable, TheCallbackMayStartItsTimerAgain)
{
    RecordedAlarms alarms;
    TimerTable table(alarms);
    int runs = 0;
    // Declared before the callback is made, because the callback captures it by reference to start
    // it again.
    std::unique_ptr<ITimer> timer;
    timer = table.CreateTimer([&] {
        if (++runs < 3)
            timer->Start(50);
    });
    timer->Start(50);
    // The limit of 5 ends the loop even if the callback kept starting its timer; the third run
    // starts none, so Only gives 0.
    for (int i = 0; i < 5 && alarms.Only() != 0; ++i)
        table.Fired(alarms.Only());
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(alarms.Set.empty());
}

TEST(TimerTable, ANegativeWaitIsNone)
{
    RecordedAlarms alarms;
    TimerTable table(alarms);
    auto timer = table.CreateTimer([] {});
    timer->Start(-5);
    EXPECT_EQ(alarms.Set[alarms.Only()], 0);
}
}
