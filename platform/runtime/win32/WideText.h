#pragma once

#include "ProgramText.h"

#include <string>

// Text crosses the Windows API as UTF-16; the program's file names and messages in UTF-8, and its
// own 8-bit text, are converted on the way by the runtime's one codec.
std::wstring WideFromUtf8(const std::string& Text);
std::string Utf8FromWide(const std::wstring& Text);
std::wstring WideFromProgramText(const ProgramText& Text);
