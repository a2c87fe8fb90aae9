#pragma once

// File names and messages cross the Windows API as UTF-16 and live in the tool as UTF-8:
// WideFromUtf8 and Utf8FromWide convert them.
#include "WideText.h"

#include <string>
#include <windows.h>

// The system's own description of an error code, in the user's language, without its line end.
std::string SystemErrorText(DWORD Error);
