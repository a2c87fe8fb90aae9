#pragma once

#include <string>

// Text crosses the Windows API as UTF-16; the program's file names and messages in UTF-8 are
// converted on the way.
std::wstring WideFromUtf8(const std::string& Text);
std::string Utf8FromWide(const std::wstring& Text);
