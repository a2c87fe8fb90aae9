#pragma once

#include "AttemptJson.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// A class of 25 and the files a real results folder collects besides. Student i (0 to 24) has
// questions 1 to i % 9 right, always with answer 2; a wrong answer is 3 for an even i, 4 for an
// odd one. So question 1 is right for 22 of them, the mean is 3.72 right, the median 4, and
// the grades are 4 excellent, 6 good, 15 poor. Student 7 is named =HYPERLINK("x"). Besides: a
// later attempt of student 3 (typed with other spaces and case, all right), an unfinished pass,
// a copy of student 5's file under another name, an attempt at another quiz and a damaged file.
namespace ResultsClassFixture {

inline const std::string OtherQuiz(64, 'b');

inline std::string StudentName(int Index)
{
    if (Index == 7)
        return "=HYPERLINK(\"x\")";
    char name[32];
    std::snprintf(name, sizeof name, "Иванов %02d", Index);
    return name;
}

inline Attempt StudentAttempt(const std::string& Quiz, int Index, int Right, int Minute)
{
    Attempt attempt;
    attempt.Quiz = Quiz;
    attempt.Student = StudentName(Index);
    attempt.Computer = "PC" + std::to_string(Index);
    attempt.Account = "pupil";
    char time[40];
    std::snprintf(time, sizeof time, "2027-01-04T09:%02d:00+03:00", Minute);
    attempt.Started = time;
    std::snprintf(time, sizeof time, "2027-01-04T10:%02d:00+03:00", Minute);
    attempt.Ended = time;
    attempt.Finished = true;
    for (int32_t question = 1; question <= 8; ++question) {
        const bool right = question <= Right;
        attempt.Answers.push_back({ question, right ? 2 : (Index % 2 == 0 ? 3 : 4), right, 30 });
    }
    attempt.Right = Right;
    attempt.Grade = Right >= 7 ? ResultGrade::Excellent
        : Right >= 5           ? ResultGrade::Good
                               : ResultGrade::Poor;
    return attempt;
}

inline std::string FileName(int Index, const char* Tail = "")
{
    char name[80];
    std::snprintf(name, sizeof name, "2027-01-04_10-%02d-00_PC%d_%016x%s.attempt.json", Index,
        Index, Index, Tail);
    return name;
}

// Every file of the folder: its name and its bytes.
inline std::vector<std::pair<std::string, std::string>> Files(const std::string& Quiz)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (int i = 0; i < 25; ++i)
        files.emplace_back(FileName(i), WriteAttemptJson(StudentAttempt(Quiz, i, i % 9, i)));
    Attempt later = StudentAttempt(Quiz, 3, 8, 50);
    later.Student = "  иванов   03 ";
    files.emplace_back(FileName(3, "_later"), WriteAttemptJson(later));
    Attempt unfinished = StudentAttempt(Quiz, 30, 2, 40);
    unfinished.Finished = false;
    unfinished.Answers.resize(3);
    unfinished.Grade.reset();
    files.emplace_back(FileName(30), WriteAttemptJson(unfinished));
    files.emplace_back(FileName(5, "_copy"), files[5].second);
    files.emplace_back(FileName(40), WriteAttemptJson(StudentAttempt(OtherQuiz, 40, 8, 41)));
    const std::string damaged = WriteAttemptJson(StudentAttempt(Quiz, 41, 8, 42));
    files.emplace_back(FileName(41), damaged.substr(0, damaged.size() / 2));
    return files;
}
}
