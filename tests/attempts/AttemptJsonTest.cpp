/*
 * Checks the JSON form of an attempt in both directions. One finished attempt serves as the model:
 * it is written and read back, compared byte for byte with the JSON library's own output, and
 * damaged one piece at a time to see how the reader classifies the result. The reader's answer is
 * valid, of an unknown version, or damaged with a reason, and the tests look for a telling part of
 * that reason.
 */
#include "AttemptJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {
// Its parts must agree, because the reader compares them: questions run 1 to 8 in order, the first
// six are right, and Right is 6. Change one part and the others have to follow.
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
    // Only the first match is replaced, so "\"chosen\": 2" alters question 1 alone. If the piece
    // is absent, the expectation names it before replace throws out_of_range.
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
    // The loop below indexes eight answers, so a shorter list has to stop the test here.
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
    // The three answers kept are all right ones, so a Right of 3 still matches them.
    attempt.Answers.resize(3);
    attempt.Right = 3;
    attempt.Grade.reset();
    const std::string text = WriteAttemptJson(attempt);
    // The key stays in the file with a null value rather than being left out.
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
    // The byte FF can't occur in UTF-8 and comes back as U+FFFD, bytes EF BF BD; the quote and the
    // line break must survive through escaping.
    attempt.Student = "Ivan\xff\"\n";
    const AttemptReading reading = ReadAttemptJson(WriteAttemptJson(attempt));
    ASSERT_EQ(reading.Kind, AttemptReadingKind::Valid) << reading.Reason;
    EXPECT_EQ(reading.Value.Student, "Ivan\xEF\xBF\xBD\"\n");
}

// The file as the JSON library's own pretty printer writes the same attempt, ill-formed UTF-8
// replaced by U+FFFD: the layout every earlier file has, and the library's rules for each string.
std::string LibraryText(const Attempt& Value)
{
    using Json = nlohmann::ordered_json;
    // Made an array explicitly, so that an attempt with no answers gives [] and not null.
    Json answers = Json::array();
    for (const AttemptAnswer& answer : Value.Answers)
        answers.push_back({ { "question", answer.Question }, { "chosen", answer.Chosen },
            { "right", answer.Right }, { "seconds", answer.Seconds } });
    // ordered_json keeps the keys in the order given here, whereas the plain json type would sort
    // them and the comparison would fail.
    const Json root = { { "format", AttemptFormatName }, { "version", Value.Version },
        { "quiz", Value.Quiz }, { "student", Value.Student }, { "computer", Value.Computer },
        { "account", Value.Account }, { "started", Value.Started }, { "ended", Value.Ended },
        { "finished", Value.Finished }, { "answers", answers }, { "right", Value.Right },
        { "grade", Value.Grade ? Json(AttemptGradeName(*Value.Grade)) : nullptr } };
    return root.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

struct NameCase {
    const char* Name;
    std::string Student;
};

// GoogleTest finds this overload by the argument's type and shows the row's name instead of its
// raw bytes.
void PrintTo(const NameCase& Row, std::ostream* Out) { *Out << Row.Name; }

class WrittenNameTest : public ::testing::TestWithParam<NameCase> { };

TEST_P(WrittenNameTest, IsWhatTheJsonLibraryWrites)
{
    Attempt attempt = FinishedAttempt();
    attempt.Student = GetParam().Student;
    EXPECT_EQ(WriteAttemptJson(attempt), LibraryText(attempt));
    // An empty array is printed as [] on one line, a separate layout from the filled one. The text
    // is only compared, never read back, so Right may stay at 6.
    attempt.Answers.clear();
    attempt.Finished = false;
    attempt.Grade.reset();
    EXPECT_EQ(WriteAttemptJson(attempt), LibraryText(attempt)) << "with no answers";
}

// The control character row passes its length, 17, because its leading zero byte would otherwise
// end the string at once. F4 8F BF BF is U+10FFFF, the last code point, and F4 90 80 80 lies just
// past it. For ill-formed bytes the writer must match the library even in how many U+FFFD it puts
// in.
INSTANTIATE_TEST_SUITE_P(Names, WrittenNameTest,
    ::testing::Values(NameCase { "Cyrillic", "Иванова Мария" }, NameCase { "Empty", "" },
        NameCase { "QuoteAndBackslash", "O\"Brien \\ Jr" },
        NameCase { "EveryControlCharacter",
            std::string("\x00\x01\x02\x07\b\t\n\x0b\f\r\x1b\x1f\x7f end", 17) },
        NameCase { "FourByteLetters", "\xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF" },
        NameCase { "LoneBytes", "\x80 \xBF \xC0 \xC1 \xF5 \xFF" },
        NameCase { "Overlong", "\xC0\xAF \xE0\x80\xAF \xF0\x80\x80\xAF" },
        NameCase { "Surrogate", "\xED\xA0\x80 \xED\xBF\xBF" },
        NameCase { "AboveTheLastCodePoint", "\xF4\x90\x80\x80" },
        NameCase { "CutShortInside", "\xD0 \xE2\x82 \xF0\x9F\x98 x" },
        NameCase { "CutShortAtTheEnd", "Петров \xF0\x9F\x98" },
        NameCase { "Windows1251", "\xCF\xE5\xF2\xF0\xEE\xE2" }),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(AttemptJsonTest, ALaterVersionIsToldApartFromDamage)
{
    // Version 2 is a sound number that this reader doesn't know, so it is reported with its value;
    // 0 and a huge number count as damage in the table below.
    const AttemptReading reading = ReadAttemptJson(Changed("\"version\": 1", "\"version\": 2"));
    EXPECT_EQ(reading.Kind, AttemptReadingKind::UnknownVersion);
    EXPECT_EQ(reading.Version, 2);
}

TEST(AttemptJsonTest, UnknownKeysArePassedOver)
{
    // The piece matches only the total, since the answers hold true or false under the same key.
    // The added value is nested, so the reader has to pass over a whole structure.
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

// Most rows break a single rule. Question 2 turned into 3 makes the order 1, 3, 3; a total of 7
// disagrees with six right answers; 18446744073709551615 is the largest unsigned 64-bit value and
// must not wrap into a valid version. The 30000 bracket pairs are well-formed JSON, refused for
// depth alone. The oversized file is one byte over the limit and all spaces, so the expected
// "larger" shows that size is judged before syntax.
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
