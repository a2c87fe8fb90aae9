/*
 * Turns the bytes of an attempt file into an AttemptReading in stages: size, nesting, JSON syntax,
 * format and version, then the fields. A field check that fails throws Damage, which
 * ReadAttemptJson catches and turns into the reading's reason. The version is judged before the
 * other fields, so a later format with another shape comes out as UnknownVersion, not as Damaged.
 * A reading starts as Damaged and becomes Valid only after ReadFields has returned.
 */
#include "AttemptJson.h"

#include "AttemptTime.h"
#include "QuizConstants.h"

#include <nlohmann/json.hpp>

namespace {
// The deepest nesting of arrays and objects in Bytes, counted outside strings, stopping once
// past Limit: the parser is never given more than the format has.
int Nesting(std::string_view Bytes, int Limit)
{
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : Bytes) {
        if (inString) {
            // An escaped character is skipped whatever it is: in "a\"[" the inner quote does not
            // end the string, so the bracket after it is not counted, while in "a\\" the second
            // backslash is used up and the last quote does end it.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Counted on opening, so {"a":[{}]} gives 3; with a Limit of 8 the ninth open bracket
            // returns 9 at once.
            deepest = std::max(deepest, ++depth);
            if (deepest > Limit)
                return deepest;
        } else if (c == ']' || c == '}') {
            // Stray closing brackets can take this below zero, but the parser stops with an error
            // at such a bracket and never reaches what follows it.
            --depth;
        }
    }
    return deepest;
}

// Marks a reason for the teachers' message catalogue, which translates it where it is shown.
constexpr const char* ReaderText(const char* English) { return English; }

// A reason the file is damaged, carried out of the checks below: its pattern and what fills {1}.
struct Damage {
    // Has to be a string literal: SetReason keeps the pointer in the reading, which outlives this
    // exception.
    const char* Pattern;
    std::string Value = {};
};

// The result refers into Object and lives no longer than it does. A key whose value is null counts
// as present, which the check of "grade" relies on.
const nlohmann::json& Member(const nlohmann::json& Object, const char* Key)
{
    const auto found = Object.find(Key);
    if (found == Object.end())
        throw Damage { ReaderText("it has no \"{1}\""), Key };
    return *found;
}

std::string Text(const nlohmann::json& Object, const char* Key)
{
    const nlohmann::json& value = Member(Object, Key);
    if (!value.is_string())
        throw Damage { ReaderText("its \"{1}\" is not a text"), Key };
    return value.get<std::string>();
}

bool Flag(const nlohmann::json& Object, const char* Key)
{
    const nlohmann::json& value = Member(Object, Key);
    if (!value.is_boolean())
        throw Damage { ReaderText("its \"{1}\" is not true or false"), Key };
    return value.get<bool>();
}

int64_t Whole(const nlohmann::json& Object, const char* Key, int64_t Least, int64_t Most)
{
    const nlohmann::json& value = Member(Object, Key);
    // True for signed and unsigned integers alike, but not for 1.0 or "1". Integers that do not
    // fit 64 bits are parsed as floating point, so they are refused here too.
    if (!value.is_number_integer())
        throw Damage { ReaderText("its \"{1}\" is not a whole number"), Key };
    // A number above the range of int64_t comes as unsigned; reading it signed would wrap.
    const bool tooLarge = value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(Most);
    // Most only stands in here to avoid the wrapping conversion; tooLarge still raises the range
    // error below. Most must not be negative, or its unsigned form above would be huge.
    const int64_t number = tooLarge ? Most : value.get<int64_t>();
    if (tooLarge || number < Least || number > Most)
        throw Damage { ReaderText("its \"{1}\" is out of range"), Key };
    return number;
}

// Parse serves as a check only; the text is kept exactly as the file has it, "Z" or offset
// included.
std::string Time(const nlohmann::json& Object, const char* Key)
{
    std::string text = Text(Object, Key);
    if (!AttemptTime::Parse(text))
        throw Damage { ReaderText("its \"{1}\" is not a date and time with an offset"), Key };
    return text;
}

bool IsFingerprint(const std::string& Text)
{
    return Text.size() == 64 && Text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Checks each field, then the fields against each other. Version is left at its default for the
// caller to fill.
Attempt ReadFields(const nlohmann::json& Root)
{
    Attempt attempt;
    attempt.Quiz = Text(Root, "quiz");
    if (!IsFingerprint(attempt.Quiz))
        throw Damage { ReaderText("its \"quiz\" is not a fingerprint of 64 hex digits") };
    attempt.Student = Text(Root, "student");
    attempt.Computer = Text(Root, "computer");
    attempt.Account = Text(Root, "account");
    attempt.Started = Time(Root, "started");
    attempt.Ended = Time(Root, "ended");
    attempt.Finished = Flag(Root, "finished");
    const nlohmann::json& answers = Member(Root, "answers");
    if (!answers.is_array() || answers.size() > size_t(QuestionsPerQuiz))
        throw Damage { ReaderText("its \"answers\" is not a list of at most 8 answers") };
    int32_t right = 0;
    for (const nlohmann::json& entry : answers) {
        if (!entry.is_object())
            throw Damage { ReaderText("an answer is not an object") };
        AttemptAnswer answer;
        answer.Question = static_cast<int32_t>(Whole(entry, "question", 1, QuestionsPerQuiz));
        // The answers stored so far give the number expected next: after two of them only 3
        // passes, so a gap, a repeat or a swapped pair is refused.
        if (answer.Question != static_cast<int32_t>(attempt.Answers.size()) + 1)
            throw Damage { ReaderText("its answers are not of questions 1, 2, ... in order") };
        answer.Chosen = static_cast<int32_t>(Whole(entry, "chosen", 0, AnswersPerQuestion));
        answer.Right = Flag(entry, "right");
        // The 1 is widened before the shift because 40 places do not fit a 32-bit int.
        answer.Seconds = Whole(entry, "seconds", 0, int64_t(1) << 40);
        right += answer.Right ? 1 : 0;
        attempt.Answers.push_back(answer);
    }
    // Only this direction is checked: an unfinished pass may hold any number of answers from 0 to
    // 8.
    if (attempt.Finished && attempt.Answers.size() != size_t(QuestionsPerQuiz))
        throw Damage { ReaderText("it is finished but has not 8 answers") };
    attempt.Right = static_cast<int32_t>(Whole(Root, "right", 0, QuestionsPerQuiz));
    // The stored total must match the recount from the loop above, so an edit to just one of the
    // two is noticed.
    if (attempt.Right != right)
        throw Damage { ReaderText("its \"right\" is not the number of its right answers") };
    const nlohmann::json& grade = Member(Root, "grade");
    // Null is accepted for an unfinished pass alone. For a finished one it matches no name in the
    // loop below, leaves Grade empty and ends as Damage.
    if (grade.is_null() && !attempt.Finished)
        return attempt;
    // Comparing through AttemptGradeName keeps the reader to the writer's exact spelling, letter
    // case included.
    for (const ResultGrade each : { ResultGrade::Excellent, ResultGrade::Good, ResultGrade::Poor })
        if (grade.is_string() && grade.get<std::string>() == AttemptGradeName(each))
            attempt.Grade = each;
    if (!attempt.Grade)
        throw Damage { ReaderText("its \"grade\" is not Excellent, Good or Poor") };
    return attempt;
}
}

void AttemptReading::SetReason(const char* Pattern, std::string Filling)
{
    ReasonPattern = Pattern;
    ReasonValue = std::move(Filling);
    Reason = Pattern;
    // Filling the pattern 'it has no "{1}"' with quiz gives 'it has no "quiz"'. Only the first {1}
    // is replaced.
    const size_t place = Reason.find("{1}");
    if (place != std::string::npos)
        Reason.replace(place, 3, ReasonValue);
}

AttemptReading AttemptReading::TooLarge()
{
    AttemptReading reading;
    reading.SetReason(ReaderText("it is larger than an attempt can be"));
    return reading;
}

AttemptReading ReadAttemptJson(std::string_view Bytes)
{
    AttemptReading reading;
    if (Bytes.size() > MaxAttemptFileSize)
        return AttemptReading::TooLarge();
    if (Nesting(Bytes, MaxAttemptNesting) > MaxAttemptNesting) {
        reading.SetReason(ReaderText("it is nested deeper than an attempt is"));
        return reading;
    }
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(Bytes);
    } catch (const nlohmann::json::parse_error& error) {
        reading.SetReason(
            ReaderText("it is not JSON text (at byte {1})"), std::to_string(error.byte));
        return reading;
    }
    try {
        if (!root.is_object())
            throw Damage { ReaderText("it is not a JSON object") };
        const auto format = root.find("format");
        if (format == root.end() || !format->is_string()
            || format->get<std::string>() != AttemptFormatName)
            throw Damage { ReaderText(
                "it is not an attempt file (its \"format\" is not quiz-attempt)") };
        // Set before the fields are checked, so a Damaged reading can still tell which version the
        // file named.
        reading.Version = static_cast<int32_t>(Whole(root, "version", 1, INT32_MAX));
        if (reading.Version > Attempt::CurrentVersion) {
            reading.Kind = AttemptReadingKind::UnknownVersion;
            return reading;
        }
        // Assigned only when every check has passed; after a Damage, Value keeps its defaults.
        reading.Value = ReadFields(root);
        reading.Value.Version = reading.Version;
        reading.Kind = AttemptReadingKind::Valid;
    } catch (const Damage& damage) {
        reading.SetReason(damage.Pattern, damage.Value);
    }
    return reading;
}
