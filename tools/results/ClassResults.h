#pragma once

#include "AttemptJson.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// What a teacher sees of a results folder: the class table, what each question did, and the
// files that were kept out of both, each with its reason. Standard library only: quizpack and
// the editor show it, each in its own way.

// A file of the results folder as it was read.
struct ResultsFile {
    std::string Name; // the file's own name in the folder
    AttemptReading Reading;
    // Why the file was not read at all (not named as an attempt, or the system's words for a
    // failed read); Reading means nothing then.
    std::optional<std::string> Unread;
    bool NotAnAttempt = false; // Unread because of its name
};

// Why a file is kept out of the table.
enum class SetApartReason {
    NotAnAttempt, // its name is not an attempt file's
    Unreadable, // Detail: the system's words
    Damaged, // Pattern: the reader's reason in English, Detail what fills its {1}
    UnknownVersion, // Detail: the version it names
    AnotherQuiz, // Detail: its fingerprint
    Duplicate, // Detail: the file it repeats
    Unfinished, // Detail: how many questions were confirmed
};

struct SetApartFile {
    std::string Name;
    SetApartReason Reason = SetApartReason::Damaged;
    std::string Detail;
    const char* Pattern = "";
};

// One line of the class table.
struct StudentRow {
    std::string FileName;
    Attempt Value;
    int AttemptNumber = 1; // 1 for a student's first finished attempt at the quiz, 2 for the next
};

// What one question did, over the rows of the table.
struct QuestionFigures {
    int32_t Question = 0; // 1 to 8
    int Right = 0; // rows that got it right
    double Facility = 0; // Right over the rows: the share right
    // The corrected point-biserial correlation: of being right at this question with the number
    // right at the other seven, over the rows; none below DiscriminationClassSize rows or when
    // either does not vary.
    std::optional<double> Discrimination;
    std::array<int, 5> Chosen {}; // rows by the answer chosen, 1 to 4; [0] none
    std::array<bool, 5> RightAnswers {}; // the answers that some row was scored right for
    // The answer most often chosen and scored wrong (the lower number on a tie); none when no
    // row got it wrong with an answer chosen.
    std::optional<int32_t> MostChosenWrong;
};

// Rows from which the discrimination is shown: below, a single student moves it too far.
constexpr int DiscriminationClassSize = 20;

enum class AttemptsShown { FirstOfEach, All };

struct ClassResults {
    // The fingerprint of the quiz the table is of: the one asked for, or else the one most
    // attempts in the folder carry (on a tie, the one with the latest attempt). Empty when the
    // folder has no attempt and none was asked for.
    std::string Quiz;
    std::vector<StudentRow> Rows; // sorted by the student's name, then by the start
    int LaterAttempts = 0; // finished attempts not in Rows because a student's first one is
    std::vector<QuestionFigures> Questions; // one per question, 1 to 8, when there are rows
    double Mean = 0; // number right, over the rows
    double Median = 0;
    std::array<int, 3> Grades {}; // rows by grade: Excellent, Good, Poor
    std::vector<SetApartFile> SetApart; // by file name
};

// The class from the files of a folder. Quiz, when given, is the fingerprint attempts must
// carry. Files of the same attempt (same quiz, student, computer, account and start) count
// once, the first by file name. A student is one name however spaced or capitalised. Never
// raises on what the files hold.
ClassResults AggregateAttempts(
    std::vector<ResultsFile> Files, const std::optional<std::string>& Quiz, AttemptsShown Shown);

// The student's name as the table groups and sorts it: blanks trimmed and single, letters of
// Latin and Cyrillic in lower case, "ё" as "е".
std::u32string StudentKey(const std::string& Name);
