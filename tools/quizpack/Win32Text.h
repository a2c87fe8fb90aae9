#pragma once

#include <string>
#include <windows.h>

// File names and messages cross the Windows API as UTF-16 and live in the tool as UTF-8.
std::wstring WideFromUtf8Text(const std::string& Text);
std::string Utf8FromWideText(const std::wstring& Text);

// The system's own description of an error code, in the user's language, without its line end.
std::string SystemErrorText(DWORD Error);
