/*
 * Converts attempt times between text, calendar fields with an offset, and seconds since 1970 in
 * UTC. Parse accepts only fields that form a real date, and Text writes the form that Parse reads.
 * UtcSeconds and LocalAttemptTime both count days with DaysFromCivil, so neither depends on the
 * system's time zone rules for its arithmetic.
 */
#include "AttemptTime.h"

#include "FixedDigits.h"

#include <ctime>

namespace {
// Days from 1970-01-01 to the civil date (the proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t Year, int64_t Month, int64_t Day)
{
    // January and February count as the end of the year before, which puts the leap day last in
    // the year, where it shifts no later month.
    Year -= Month <= 2 ? 1 : 0;
    // Rounds down for negative years too, which keeps yearOfEra within 0 to 399.
    const int64_t era = (Year >= 0 ? Year : Year - 399) / 400;
    const int64_t yearOfEra = Year - era * 400;
    // March is month 0 here. For 2027-01-04 the year is 2026 and the month 10, so this gives 306 +
    // 4 - 1 = 309 and the function returns 20822.
    const int64_t dayOfYear = (153 * (Month + (Month > 2 ? -3 : 9)) + 2) / 5 + Day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

int32_t DaysInMonth(int32_t Year, int32_t Month)
{
    // Month must be 1 to 12, since it indexes this table; Parse tests the month before it calls
    // here.
    static constexpr int32_t days[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    const bool leap = (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
    return Month == 2 && leap ? 29 : days[Month - 1];
}

// The digits of Text from At, Count of them, as a number; -1 when one is no digit.
int32_t Digits(std::string_view Text, size_t At, size_t Count)
{
    // Text must reach At + Count, as nothing here checks its length. The -1 for a non-digit falls
    // below every lower bound that Parse tests.
    int32_t value = 0;
    for (size_t i = At; i < At + Count; ++i) {
        if (Text[i] < '0' || Text[i] > '9')
            return -1;
        value = value * 10 + (Text[i] - '0');
    }
    return value;
}
}

std::string AttemptTime::Text() const
{
    std::string text = Shown();
    // Shown gives "2027-01-04 09:15", whose character 10 is the space.
    text[10] = 'T';
    text.push_back(':');
    AppendDecimal(text, Second, 2);
    // The sign is taken off first so that it is written once: -210 becomes "-03:30".
    const int32_t offset = OffsetMinutes < 0 ? -OffsetMinutes : OffsetMinutes;
    text.push_back(OffsetMinutes < 0 ? '-' : '+');
    AppendDecimal(text, offset / 60, 2);
    text.push_back(':');
    AppendDecimal(text, offset % 60, 2);
    return text;
}

std::string AttemptTime::Shown() const
{
    std::string text;
    AppendDecimal(text, Year, 4);
    text.push_back('-');
    AppendDecimal(text, Month, 2);
    text.push_back('-');
    AppendDecimal(text, Day, 2);
    text.push_back(' ');
    AppendDecimal(text, Hour, 2);
    text.push_back(':');
    AppendDecimal(text, Minute, 2);
    return text;
}

int64_t AttemptTime::UtcSeconds() const
{
    // The offset is subtracted because local time runs ahead of UTC when it is positive:
    // 09:15:02+03:00 is 06:15:02 UTC.
    return DaysFromCivil(Year, Month, Day) * 86400 + Hour * 3600 + Minute * 60 + Second
        - int64_t(OffsetMinutes) * 60;
}

std::optional<AttemptTime> AttemptTime::Parse(std::string_view Text)
{
    // "YYYY-MM-DDTHH:MM:SS" then "Z" or "+HH:MM" / "-HH:MM".
    if (Text.size() != 20 && Text.size() != 25)
        return std::nullopt;
    if (Text[4] != '-' || Text[7] != '-' || Text[10] != 'T' || Text[13] != ':' || Text[16] != ':')
        return std::nullopt;
    AttemptTime time;
    time.Year = Digits(Text, 0, 4);
    time.Month = Digits(Text, 5, 2);
    time.Day = Digits(Text, 8, 2);
    time.Hour = Digits(Text, 11, 2);
    time.Minute = Digits(Text, 14, 2);
    time.Second = Digits(Text, 17, 2);
    // Second 60 is let through as a leap second, though LocalAttemptTime itself gives 59 at most.
    if (time.Year < 0 || time.Month < 1 || time.Month > 12 || time.Day < 1
        || time.Day > DaysInMonth(time.Year, time.Month) || time.Hour < 0 || time.Hour > 23
        || time.Minute < 0 || time.Minute > 59 || time.Second < 0 || time.Second > 60)
        return std::nullopt;
    if (Text.size() == 20)
        return Text[19] == 'Z' ? std::optional(time) : std::nullopt;
    if ((Text[19] != '+' && Text[19] != '-') || Text[22] != ':')
        return std::nullopt;
    const int32_t hours = Digits(Text, 20, 2);
    const int32_t minutes = Digits(Text, 23, 2);
    if (hours < 0 || hours > 14 || minutes < 0 || minutes > 59)
        return std::nullopt;
    time.OffsetMinutes = (hours * 60 + minutes) * (Text[19] == '-' ? -1 : 1);
    return time;
}

AttemptTime LocalAttemptTime(std::time_t When)
{
    // The offset is what separates the local fields from the UTC ones: standard C alone gives
    // both on every system.
    std::tm local {};
    std::tm utc {};
    // Copied at once, because localtime and gmtime may return the same static buffer.
    if (const std::tm* shown = std::localtime(&When))
        local = *shown;
    if (const std::tm* universal = std::gmtime(&When))
        utc = *universal;
    AttemptTime time;
    time.Year = local.tm_year + 1900;
    time.Month = local.tm_mon + 1;
    time.Day = local.tm_mday;
    time.Hour = local.tm_hour;
    time.Minute = local.tm_min;
    time.Second = local.tm_sec > 59 ? 59 : local.tm_sec;
    // Both sets of fields are counted as if they were UTC, so their difference is the offset, even
    // across midnight: 01:00 on the 5th against 22:00 on the 4th gives 10800 seconds, or 180
    // minutes. Capping the seconds on both sides keeps a leap second out of it.
    const int64_t localSeconds = DaysFromCivil(time.Year, time.Month, time.Day) * 86400
        + local.tm_hour * 3600 + local.tm_min * 60 + time.Second;
    const int64_t utcSeconds
        = DaysFromCivil(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday) * 86400
        + utc.tm_hour * 3600 + utc.tm_min * 60 + (utc.tm_sec > 59 ? 59 : utc.tm_sec);
    time.OffsetMinutes = static_cast<int32_t>((localSeconds - utcSeconds) / 60);
    return time;
}
