#pragma once

// The input/output error codes the program reports, in the numbering its messages use.
namespace InOutErrorCodes {
constexpr int FileNotFound = 2;
constexpr int InvalidFileName = 3;
constexpr int TooManyOpenFiles = 4;
constexpr int AccessDenied = 5;
constexpr int ReadFault = 30;
constexpr int GeneralFailure = 31;
constexpr int SharingViolation = 32;
constexpr int FileNotOpen = 103;
constexpr int FileNotOpenForInput = 104;
}
