#pragma once

#include <filesystem>
#include <string>
#include <vector>
#include <windows.h>

// The tests' own conversions between UTF-8, UTF-16 and the Windows-1251 bytes of quiz files and
// captions, through the system's converters with the code page named outright.

inline std::wstring Wide(const std::string& Utf8)
{
    std::wstring wide(Utf8.size(), L'\0');
    const int length = MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), static_cast<int>(Utf8.size()),
        wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<size_t>(length));
    return wide;
}

inline std::string Utf8(const std::wstring& Wide)
{
    std::string narrow(Wide.size() * 3, '\0');
    const int length = WideCharToMultiByte(CP_UTF8, 0, Wide.data(), static_cast<int>(Wide.size()),
        narrow.data(), static_cast<int>(narrow.size()), nullptr, nullptr);
    narrow.resize(static_cast<size_t>(length));
    return narrow;
}

inline std::string Cp1251(const std::string& Utf8Text)
{
    const std::wstring wide = Wide(Utf8Text);
    std::string bytes(wide.size(), '\0');
    const int length = WideCharToMultiByte(1251, 0, wide.data(), static_cast<int>(wide.size()),
        bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr);
    bytes.resize(static_cast<size_t>(length));
    return bytes;
}

// The text of a window, in UTF-8.
inline std::string WindowText(HWND Window)
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(Window)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(Window, text.data(), static_cast<int>(text.size()))));
    return Utf8(text);
}

inline std::string Utf8FromCp1251(const std::string& Bytes)
{
    std::wstring wide(Bytes.size(), L'\0');
    const int length = MultiByteToWideChar(1251, 0, Bytes.data(), static_cast<int>(Bytes.size()),
        wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<size_t>(length));
    return Utf8(wide);
}

// "PROGRAM" "ARGUMENT"...: the command line that starts Program (made absolute) with Arguments,
// every part quoted; no part may hold a quote.
inline std::wstring QuotedCommandLine(
    const std::filesystem::path& Program, const std::vector<std::wstring>& Arguments)
{
    std::wstring command = L"\"" + std::filesystem::absolute(Program).wstring() + L"\"";
    for (const std::wstring& argument : Arguments)
        command += L" \"" + argument + L"\"";
    return command;
}
