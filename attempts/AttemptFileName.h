#pragma once

#include "AttemptTime.h"

#include <cstdint>
#include <string>
#include <string_view>

// The name of a new attempt file: "2027-01-04_09-15-02_CLASS-07_9f3ac2d1e0b74c5a.attempt.json",
// from the end of the pass, the computer's name and a random part, so that no two students'
// files ever share a name. The computer's name keeps only letters, digits and "-" of ASCII, at
// most 32 of them ("pc" when none is left); the student's name is never part of it. Random is
// written as 16 hex digits.
std::string AttemptFileName(const AttemptTime& Ended, std::string_view Computer, uint64_t Random);

// The name an attempt file is written under before its rename into place; a reader of the folder
// passes it over.
std::string AttemptPartialName(std::string_view FileName);

// Whether FileName is one that AttemptFileName could give (the ending only: a teacher may
// rename files).
bool IsAttemptFileName(std::string_view FileName);

// What ends every attempt file's name.
constexpr std::string_view AttemptFileEnding = ".attempt.json";
