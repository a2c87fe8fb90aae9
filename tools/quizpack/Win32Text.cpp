#include "Win32Text.h"

std::wstring WideFromUtf8Text(const std::string& Text)
{
    if (Text.empty())
        return {};
    const int size = static_cast<int>(Text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, Text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, Text.data(), size, wide.data(), length);
    return wide;
}

std::string Utf8FromWideText(const std::wstring& Text)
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

std::string SystemErrorText(DWORD Error)
{
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, Error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length > 0 && buffer != nullptr ? std::wstring(buffer, length) : L"";
    LocalFree(buffer);
    while (!text.empty()
        && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '
            || text.back() == L'.'))
        text.pop_back();
    if (text.empty())
        return "error " + std::to_string(Error);
    return Utf8FromWideText(text);
}
