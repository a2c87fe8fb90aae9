#pragma once

#include "Attempt.h"

#include <string>
#include <string_view>

// The attempt file is JSON text in UTF-8, one object:
//
//   { "format": "quiz-attempt", "version": 1,
//     "quiz": "<64 hex digits>", "student": "...", "computer": "...", "account": "...",
//     "started": "2027-01-04T09:15:02+03:00", "ended": "2027-01-04T09:21:40+03:00",
//     "finished": true,
//     "answers": [ { "question": 1, "chosen": 2, "right": true, "seconds": 31 }, ... ],
//     "right": 6, "grade": "Good" }
//
// "grade" is "Excellent", "Good" or "Poor", or null for an unfinished pass. Keys a reader does
// not know are passed over, so that a later version 1 may add some. Written here
// (AttemptJson.cpp) and read in AttemptReading.cpp, apart so that the student's program, which
// only writes, links no parser.

// The "format" every attempt file names, and the text of each "grade".
constexpr std::string_view AttemptFormatName = "quiz-attempt";
const char* AttemptGradeName(ResultGrade Grade);

// The file's text for Value. Bytes of a text that are not UTF-8 are written as U+FFFD, so the
// file is always valid JSON; nothing raises.
std::string WriteAttemptJson(const Attempt& Value);

// What reading an attempt file found.
enum class AttemptReadingKind {
    Valid,
    Damaged, // not an attempt of a version this program knows the shape of; Reason says why
    UnknownVersion, // an attempt of a later version than Attempt::CurrentVersion
};

struct AttemptReading {
    AttemptReadingKind Kind = AttemptReadingKind::Damaged;
    // For Damaged, in English, naming the key or the place at fault; empty otherwise.
    std::string Reason;
    // Reason as a pattern whose {1} is ReasonValue, for a message catalogue to translate: each
    // pattern is a literal marked ReaderText in AttemptReading.cpp.
    const char* ReasonPattern = "";
    std::string ReasonValue;
    int32_t Version = 0; // the version the file names, when it names one
    Attempt Value; // complete for Valid only

    void SetReason(const char* Pattern, std::string Filling = {});
    // Damaged for a file above MaxAttemptFileSize, for a reader that does not read it.
    static AttemptReading TooLarge();
};

// Files above this size are refused unread: a pass of eight questions needs a few kilobytes.
constexpr size_t MaxAttemptFileSize = 64 * 1024;
// Deeper nesting of arrays and objects than the format has is refused before parsing.
constexpr int MaxAttemptNesting = 8;

// Classifies Bytes, which may be anything (a file of the results folder is untrusted): within
// the limits above, in time linear in its size; never raises.
AttemptReading ReadAttemptJson(std::string_view Bytes);
