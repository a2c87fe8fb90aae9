/*
 * Converts between UTF-8 and UTF-16 by calling the system twice, first without a buffer to learn
 * the length, then to fill a string of that length.
 */
#include "WideText.h"

#include <windows.h>

std::wstring WideFromUtf8(const std::string& Text)
{
    // The system call rejects a length of zero, so empty text returns early.
    if (Text.empty())
        return {};
    const int size = static_cast<int>(Text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, Text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, Text.data(), size, wide.data(), length);
    return wide;
}

std::string Utf8FromWide(const std::wstring& Text)
{
    if (Text.empty())
        return {};
    const int size = static_cast<int>(Text.size());
    const int length
        = WideCharToMultiByte(CP_UTF8, 0, Text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, Text.data(), size, narrow.data(), length, nullptr, nullptr);
    return narrow;
}
