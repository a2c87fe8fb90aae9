#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

// A moment as the attempt file records it: the local date and time of the computer that took
// it and that computer's offset from UTC.
struct AttemptTime {
    int32_t Year = 1970, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
    int32_t OffsetMinutes = 0; // east of UTC

    // "2027-01-04T09:15:02+03:00" ("Z" for a zero offset is read too).
    std::string Text() const;
    // The same moment in seconds since 1970-01-01 UTC, for ordering attempts of any computer.
    int64_t UtcSeconds() const;
    // "2027-01-04 09:15": the student's own clock, for a table.
    std::string Shown() const;

    // Nothing unless Text is exactly that form with every field in range.
    static std::optional<AttemptTime> Parse(std::string_view Text);
};

// When, as this computer's clock shows it, with its offset from UTC at that moment.
AttemptTime LocalAttemptTime(std::time_t When);
