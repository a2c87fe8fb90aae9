#include "AttemptTime.h"

#include <gtest/gtest.h>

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

TEST(AttemptTimeOrderTest, TwoComputersInOtherZonesCompareByTheSameMoment)
{
    const auto moscow = AttemptTime::Parse("2027-01-04T12:00:00+03:00");
    const auto london = AttemptTime::Parse("2027-01-04T09:00:01Z");
    ASSERT_TRUE(moscow && london);
    EXPECT_EQ(london->UtcSeconds() - moscow->UtcSeconds(), 1);
    EXPECT_EQ(moscow->UtcSeconds(), 1799053200);
}

TEST(AttemptTimeOrderTest, TextGivesBackWhatWasRead)
{
    for (const char* text : { "2027-01-04T09:15:02+03:00", "1999-12-31T23:59:59-05:30" })
        EXPECT_EQ(AttemptTime::Parse(text)->Text(), text);
    EXPECT_EQ(AttemptTime::Parse("2027-01-04T09:15:02+03:00")->Shown(), "2027-01-04 09:15");
}
}
