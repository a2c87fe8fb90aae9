/*
 * Puts terminal control sequences into a student's name, a file name and an error text, and
 * expects a question mark for each control character in the report.
 */
#include "ResultsReport.h"

#include "ResultsClassFixture.h"

#include <gtest/gtest.h>

namespace {
TEST(ResultsReportTest, NothingAStudentTypedReachesTheTerminalAsAControl)
{
    Attempt attempt = ResultsClassFixture::StudentAttempt(std::string(64, 'a'), 1, 8, 1);
    // The literal is split because \x9B would otherwise take the following 31 as more hex digits.
    attempt.Student = "\x1b]0;owned\x07\x1b[2J\xC2\x9B"
                      "31mИванов\r\nПётр";
    const std::vector<ResultsFile> files = {
        { "a.attempt.json", ReadAttemptJson(WriteAttemptJson(attempt)), std::nullopt, false },
        { "\x1b[1mb.attempt.json", {}, std::string("cannot read \x1b[1mb"), false },
    };
    const std::string report
        = ResultsReport("7b", AggregateAttempts(files, std::nullopt, AttemptsShown::FirstOfEach));
    // The two bytes C2 9B are one control character, U+009B, and give one question mark; \r\n
    // gives two.
    EXPECT_NE(report.find("?]0;owned??[2J?31mИванов??Пётр"), std::string::npos) << report;
    EXPECT_NE(report.find("  ?[1mb.attempt.json: cannot read ?[1mb\n"), std::string::npos)
        << report;
    for (const char c : report)
        EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\n') << int(c);
}
}
