#include "AttemptJson.h"

#include <gtest/gtest.h>

namespace {
Attempt FinishedAttempt()
{
    Attempt attempt;
    attempt.Quiz = std::string(64, 'a');
    attempt.Student = "Иванова Мария";
    attempt.Computer = "CLASS-07";
    attempt.Account = "pupil";
    attempt.Started = "2027-01-04T09:15:02+03:00";
    attempt.Ended = "2027-01-04T09:21:40+03:00";
    attempt.Finished = true;
    for (int32_t question = 1; question <= 8; ++question) {
        const bool right = question <= 6;
        attempt.Answers.push_back({ question, right ? 2 : 3, right, question * 10 });
    }
    attempt.Right = 6;
    attempt.Grade = ResultGrade::Good;
    return attempt;
}

// The JSON text of a finished attempt with one piece of it replaced.
std::string Changed(const std::string& From, const std::string& To)
{
    std::string text = WriteAttemptJson(FinishedAttempt());
    const size_t at = text.find(From);
    EXPECT_NE(at, std::string::npos) << From;
    return text.replace(at, From.size(), To);
}

TEST(AttemptJsonTest, WhatIsWrittenReadsBackTheSame)
{
    const Attempt written = FinishedAttempt();
    const AttemptReading reading = ReadAttemptJson(WriteAttemptJson(written));
    ASSERT_EQ(reading.Kind, AttemptReadingKind::Valid) << reading.Reason;
    const Attempt& read = reading.Value;
    EXPECT_EQ(read.Quiz, written.Quiz);
    EXPECT_EQ(read.Student, written.Student);
    EXPECT_EQ(read.Computer, written.Computer);
    EXPECT_EQ(read.Account, written.Account);
    EXPECT_EQ(read.Started, written.Started);
    EXPECT_EQ(read.Ended, written.Ended);
    EXPECT_TRUE(read.Finished);
    ASSERT_EQ(read.Answers.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(read.Answers[i].Question, written.Answers[i].Question);
        EXPECT_EQ(read.Answers[i].Chosen, written.Answers[i].Chosen);
        EXPECT_EQ(read.Answers[i].Right, written.Answers[i].Right);
        EXPECT_EQ(read.Answers[i].Seconds, written.Answers[i].Seconds);
    }
    EXPECT_EQ(read.Right, 6);
    EXPECT_EQ(read.Grade, ResultGrade::Good);
}

TEST(AttemptJsonTest, AnUnfinishedPassKeepsItsAnswersAndHasNoGrade)
{
    Attempt attempt = FinishedAttempt();
    attempt.Finished = false;
    attempt.Answers.resize(3);
    attempt.Right = 3;
    attempt.Grade.reset();
    const std::string text = WriteAttemptJson(attempt);
    EXPECT_NE(text.find("\"grade\": null"), std::string::npos) << text;
    const AttemptReading reading = ReadAttemptJson(text);
    ASSERT_EQ(reading.Kind, AttemptReadingKind::Valid) << reading.Reason;
    EXPECT_FALSE(reading.Value.Finished);
    EXPECT_EQ(reading.Value.Answers.size(), 3u);
    EXPECT_FALSE(reading.Value.Grade);
}

TEST(AttemptJsonTest, ANameThatIsNotUtf8IsWrittenAsValidJson)
{
    Attempt attempt = FinishedAttempt();
    attempt.Student = "Ivan\xff\"\n";
    const AttemptReading reading = ReadAttemptJson(WriteAttemptJson(attempt));
    ASSERT_EQ(reading.Kind, AttemptReadingKind::Valid) << reading.Reason;
    EXPECT_EQ(reading.Value.Student, "Ivan\xEF\xBF\xBD\"\n");
}

TEST(AttemptJsonTest, ALaterVersionIsToldApartFromDamage)
{
    const AttemptReading reading = ReadAttemptJson(Changed("\"version\": 1", "\"version\": 2"));
    EXPECT_EQ(reading.Kind, AttemptReadingKind::UnknownVersion);
    EXPECT_EQ(reading.Version, 2);
}

TEST(AttemptJsonTest, UnknownKeysArePassedOver)
{
    const AttemptReading reading
        = ReadAttemptJson(Changed("\"right\": 6", "\"right\": 6, \"room\": [1, {\"a\": 2}]"));
    EXPECT_EQ(reading.Kind, AttemptReadingKind::Valid) << reading.Reason;
}

struct DamageCase {
    const char* Name;
    std::string Bytes;
    const char* Reason; // a part of it
};

class AttemptDamageTest : public testing::TestWithParam<DamageCase> { };

TEST_P(AttemptDamageTest, IsDamagedWithAReason)
{
    const AttemptReading reading = ReadAttemptJson(GetParam().Bytes);
    EXPECT_EQ(reading.Kind, AttemptReadingKind::Damaged);
    EXPECT_NE(reading.Reason.find(GetParam().Reason), std::string::npos) << reading.Reason;
}

const std::string Written = WriteAttemptJson(FinishedAttempt());

INSTANTIATE_TEST_SUITE_P(Files, AttemptDamageTest,
    testing::Values(DamageCase { "Empty", "", "not JSON" },
        DamageCase { "CutShort", Written.substr(0, Written.size() / 2), "not JSON" },
        DamageCase { "NotAnObject", "[1, 2]", "not a JSON object" },
        DamageCase { "AnotherFormat", Changed("quiz-attempt", "quiz-other"), "\"format\"" },
        DamageCase { "NoVersion", Changed("\"version\": 1", "\"versio\": 1"), "\"version\"" },
        DamageCase { "VersionZero", Changed("\"version\": 1", "\"version\": 0"), "out of range" },
        DamageCase { "HugeVersion", Changed("\"version\": 1", "\"version\": 18446744073709551615"),
            "out of range" },
        DamageCase { "ShortFingerprint", Changed(std::string(64, 'a'), "abc"), "fingerprint" },
        DamageCase {
            "NameNotText", Changed("\"Иванова Мария\"", "7"), "\"student\" is not a text" },
        DamageCase { "TimeWithoutOffset",
            Changed("2027-01-04T09:15:02+03:00", "2027-01-04T09:15:02"), "\"started\"" },
        DamageCase { "AnswerOutOfRange", Changed("\"chosen\": 2", "\"chosen\": 5"), "\"chosen\"" },
        DamageCase {
            "QuestionsOutOfOrder", Changed("\"question\": 2", "\"question\": 3"), "in order" },
        DamageCase { "RightMiscounted", Changed("\"right\": 6", "\"right\": 7"),
            "number of its right answers" },
        DamageCase { "FinishedWithoutGrade", Changed("\"Good\"", "null"), "\"grade\"" },
        DamageCase {
            "NegativeSeconds", Changed("\"seconds\": 10", "\"seconds\": -1"), "\"seconds\"" },
        DamageCase {
            "DeeplyNested", std::string(30000, '[') + std::string(30000, ']'), "nested deeper" },
        DamageCase { "TooLarge", std::string(MaxAttemptFileSize + 1, ' '), "larger" },
        DamageCase { "NotUtf8", Changed("Иванова", "\xff\xfe"), "not JSON" }),
    [](const testing::TestParamInfo<DamageCase>& Info) { return Info.param.Name; });
}
