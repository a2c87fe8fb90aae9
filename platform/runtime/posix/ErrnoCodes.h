#pragma once

namespace InOutErrorCodes {
// Maps a POSIX errno from opening, reading or closing a file onto the program's codes.
int FromErrno(int Errno);
}
