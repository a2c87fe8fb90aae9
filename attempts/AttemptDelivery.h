#pragma once

// What the student's program needs of its system to deliver an attempt file; declared here for
// the side folders that implement it once per system (attempts/posix/, attempts/win32/; a page
// delivers nothing and has none), and used through AttemptPost.h.

#include <cstdint>
#include <string>
#include <string_view>

// This computer's name and the user's account name, as the system gives them (UTF-8); empty
// when it gives none.
std::string ComputerName();
std::string AccountName();

// 64 bits from the system's random source, for the random part of AttemptFileName.
uint64_t RandomBits();

// Writes Bytes as the new file Name in Folder, whole or not at all and never over a file that is
// there: created exclusively under AttemptPartialName(Name), flushed to disk, then renamed to
// Name without replacing. Gives false when Name is taken (the caller picks another random part);
// raises std::runtime_error, with the system's words and nothing left behind, when the folder is
// missing, unreachable, read-only or full.
bool DeliverAttemptFile(const std::string& Folder, const std::string& Name, std::string_view Bytes);

// The user's own folder for attempts that could not be delivered (XDG state, local app data),
// made when missing; raises std::runtime_error when it cannot be.
std::string PendingAttemptsFolder();
