/*
 * Turns a Windows error code into UTF-8 text, falling back to the bare number when the system has
 * no description.
 */
#include "SystemErrorText.h"

std::string SystemErrorText(DWORD Error)
{
    wchar_t* buffer = nullptr;
    // The system allocates the buffer and stores its address through the cast pointer; the text is
    // copied before LocalFree releases it.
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
    return Utf8FromWide(text);
}
