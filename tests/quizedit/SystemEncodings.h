#pragma once

// The tests' own Windows-1251 and UTF-16 with a BOM, each system's converters and not the code
// under test: Qt's on Linux (SampleEncodings.h), the Windows API's on Windows. Include it last:
// windows.h takes names the toolkit's headers use.
#ifdef _WIN32
#include <string>
#include <windows.h>

inline std::wstring WideOfUtf8(const std::string& Utf8)
{
    const int length
        = MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), static_cast<int>(Utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(
        CP_UTF8, 0, Utf8.data(), static_cast<int>(Utf8.size()), wide.data(), length);
    return wide;
}

inline std::string Cp1251(const std::string& Utf8)
{
    const std::wstring wide = WideOfUtf8(Utf8);
    const int length = WideCharToMultiByte(
        1251, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(1251, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(), length,
        nullptr, nullptr);
    return bytes;
}

inline std::string Utf16(const std::string& Utf8, bool BigEndian)
{
    std::string bytes = BigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const wchar_t unit : WideOfUtf8(Utf8)) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        bytes += BigEndian ? high : low;
        bytes += BigEndian ? low : high;
    }
    return bytes;
}
#else
#include "SampleEncodings.h"
#endif
