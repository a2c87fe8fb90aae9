// When a picture's hint shows and goes: after 500 ms of rest, for 2500 ms, once per visit.
#include "HintClock.h"

#include <gtest/gtest.h>

namespace {
using Change = HintClock::Change;

TEST(HintClock, ShowsAfterTheRestAndGoesAfterItsTime)
{
    HintClock clock;
    clock.PointerRested(1000);
    ASSERT_EQ(clock.Deadline(), 1500);
    EXPECT_EQ(clock.Tick(1499), Change::None);
    EXPECT_EQ(clock.Tick(1500), Change::Show);
    EXPECT_TRUE(clock.Showing());
    EXPECT_EQ(clock.Deadline(), 4000);
    EXPECT_EQ(clock.Tick(3999), Change::None);
    EXPECT_EQ(clock.Tick(4000), Change::Hide);
    EXPECT_FALSE(clock.Deadline());
}

TEST(HintClock, EveryMovementStartsTheRestAgain)
{
    HintClock clock;
    clock.PointerRested(0);
    clock.PointerRested(400);
    EXPECT_EQ(clock.Tick(500), Change::None);
    EXPECT_EQ(clock.Deadline(), 900);
    EXPECT_EQ(clock.Tick(900), Change::Show);
}

TEST(HintClock, MovementWhileShownKeepsItsTime)
{
    HintClock clock;
    clock.PointerRested(0);
    clock.Tick(500);
    clock.PointerRested(1000);
    EXPECT_EQ(clock.Deadline(), 3000);
}

TEST(HintClock, LeavingHidesAtOnceAndTheNextVisitShowsAgain)
{
    HintClock clock;
    clock.PointerRested(0);
    clock.Tick(500);
    EXPECT_EQ(clock.PointerLeft(), Change::Hide);
    EXPECT_FALSE(clock.Deadline());
    clock.PointerRested(600);
    EXPECT_EQ(clock.Tick(1100), Change::Show);
}

TEST(HintClock, OneHintPerVisit)
{
    HintClock clock;
    clock.PointerRested(0);
    clock.Tick(500);
    clock.Tick(3000);
    clock.PointerRested(4000);
    EXPECT_FALSE(clock.Deadline());
    EXPECT_EQ(clock.Tick(10000), Change::None);
}

TEST(HintClock, PressHidesTheShownHintForTheRestOfTheVisit)
{
    HintClock clock;
    clock.PointerRested(0);
    clock.Tick(500);
    EXPECT_EQ(clock.Interrupted(), Change::Hide);
    clock.PointerRested(1000);
    EXPECT_FALSE(clock.Deadline());
    EXPECT_EQ(clock.PointerLeft(), Change::None);
}

TEST(HintClock, PressBeforeTheHintCallsOffOnlyThisRest)
{
    HintClock clock;
    clock.PointerRested(0);
    EXPECT_EQ(clock.Interrupted(), Change::None);
    EXPECT_FALSE(clock.Deadline());
    clock.PointerRested(200);
    EXPECT_EQ(clock.Tick(700), Change::Show);
}
}
