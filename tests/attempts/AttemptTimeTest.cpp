/*
 * Checks how attempt times are read, compared and written, and how a clock instant becomes local
 * time. Parse gives an empty optional for text it refuses, and UtcSeconds puts times with
 * different offsets on one scale. The zone tests change TZ for the whole process, so their fixture
 * saves it before each test and puts it back afterwards.
 */
#include "AttemptTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {
struct Case {
    const char* Name;
    const char* Text;
    bool Valid;
};

class AttemptTimeTest : public testing::TestWithParam<Case> { };

TEST_P(AttemptTimeTest, ReadsOnlyTheFullFormWithFieldsInRange)
{
    const auto time = AttemptTime::Parse(GetParam().Text);
    EXPECT_EQ(time.has_value(), GetParam().Valid);
}

// Each refused text breaks one rule. February 29 passes in 2028, a leap year, and fails in 2027.
// "+027" has the four characters of a year, so a number reader that allows signs would accept it.
INSTANTIATE_TEST_SUITE_P(Texts, AttemptTimeTest,
    testing::Values(Case { "EastOffset", "2027-01-04T09:15:02+03:00", true },
        Case { "WestOffset", "2027-01-04T09:15:02-05:30", true },
        Case { "Utc", "2027-01-04T09:15:02Z", true },
        Case { "LeapDay", "2028-02-29T00:00:00+00:00", true },
        Case { "NoLeapDay", "2027-02-29T00:00:00+00:00", false },
        Case { "NoOffset", "2027-01-04T09:15:02", false },
        Case { "Month13", "2027-13-04T09:15:02+03:00", false },
        Case { "Hour24", "2027-01-04T24:00:00+03:00", false },
        Case { "SpaceForT", "2027-01-04 09:15:02+03:00", false },
        Case { "SignedYear", "+027-01-04T09:15:02+03:00", false },
        Case { "OffsetTooLarge", "2027-01-04T09:15:02+15:00", false }),
    [](const testing::TestParamInfo<Case>& Info) { return Info.param.Name; });

// 12:00:00 at +03:00 is 09:00:00 UTC, one second before London's 09:00:01, although its clock
// reads three hours later.
TEST(AttemptTimeOrderTest, TwoComputersInOtherZonesCompareByTheSameMoment)
{
    const auto moscow = AttemptTime::Parse("2027-01-04T12:00:00+03:00");
    const auto london = AttemptTime::Parse("2027-01-04T09:00:01Z");
    ASSERT_TRUE(moscow && london);
    EXPECT_EQ(london->UtcSeconds() - moscow->UtcSeconds(), 1);
    EXPECT_EQ(moscow->UtcSeconds(), 1799053200);
}

// Text keeps the offset as it was read instead of turning the time into UTC, while Shown drops the
// seconds and the offset.
TEST(AttemptTimeOrderTest, TextGivesBackWhatWasRead)
{
    for (const char* text : { "2027-01-04T09:15:02+03:00", "1999-12-31T23:59:59-05:30" })
        EXPECT_EQ(AttemptTime::Parse(text)->Text(), text);
    EXPECT_EQ(AttemptTime::Parse("2027-01-04T09:15:02+03:00")->Shown(), "2027-01-04 09:15");
}

// The computer's clock as the attempt records it: whatever the zone, the text names the same
// instant; in the zones a school may be in, with the zone's own offset.
TEST(LocalAttemptTime, NamesTheSameInstantInThisComputersZone)
{
    // The instants are the epoch, a winter and a summer moment of 2027, so that daylight saving
    // may differ, and the last second of 2099.
    for (const std::time_t instant : { std::time_t(0), std::time_t(1799054102),
             std::time_t(1814400000), std::time_t(4102444799) }) {
        const AttemptTime local = LocalAttemptTime(instant);
        const auto read = AttemptTime::Parse(local.Text());
        ASSERT_TRUE(read) << local.Text();
        EXPECT_EQ(read->UtcSeconds(), instant) << local.Text();
    }
}

// A TZ rule set while running is taken by a POSIX C library; the browser keeps its own zone.
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
struct ZoneCase {
    const char* Name;
    const char* Zone; // a POSIX TZ rule, so no zone database is needed
    const char* Text; // of 2027-01-04T09:15:02Z
};

class LocalAttemptTimeZone : public testing::TestWithParam<ZoneCase> {
protected:
    void SetUp() override
    {
        const char* zone = std::getenv("TZ");
        // Copied into a string because setenv may invalidate the pointer from getenv. The optional
        // keeps an unset TZ apart from an empty one.
        m_Saved = zone ? std::optional<std::string>(zone) : std::nullopt;
        ::setenv("TZ", GetParam().Zone, 1);
        ::tzset();
    }
    // Without the final tzset the C library could go on using the test's zone.
    void TearDown() override
    {
        if (m_Saved)
            ::setenv("TZ", m_Saved->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    std::optional<std::string> m_Saved;
};

TEST_P(LocalAttemptTimeZone, GivesTheZonesClockAndOffset)
{
    EXPECT_EQ(LocalAttemptTime(1799054102).Text(), GetParam().Text);
}

// POSIX rules count hours west of Greenwich, so the signs are reversed: "MSK-3" is +03:00 and
// "HST10" is -10:00. Ten hours before 09:15:02 is 23:15:02 on the day before, which checks that
// the date moves too.
INSTANTIATE_TEST_SUITE_P(Zones, LocalAttemptTimeZone,
    testing::Values(ZoneCase { "Utc", "UTC0", "2027-01-04T09:15:02+00:00" },
        ZoneCase { "Moscow", "MSK-3", "2027-01-04T12:15:02+03:00" },
        ZoneCase { "HalfHourEast", "IST-5:30", "2027-01-04T14:45:02+05:30" },
        ZoneCase { "HalfHourWest", "NST3:30", "2027-01-04T05:45:02-03:30" },
        ZoneCase { "PreviousDay", "HST10", "2027-01-03T23:15:02-10:00" }),
    [](const auto& Info) { return std::string(Info.param.Name); });
#endif
}
