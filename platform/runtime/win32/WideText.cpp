#include "WideText.h"

#include "UnicodeText.h"

// wchar_t is a UTF-16 unit on Windows; the units are copied one by one, not reinterpreted.
std::wstring WideFromUtf8(const std::string& Text)
{
    const std::u16string units = Utf16FromUtf8(Text);
    return std::wstring(units.begin(), units.end());
}

std::string Utf8FromWide(const std::wstring& Text)
{
    return Utf8FromUtf16(std::u16string(Text.begin(), Text.end()));
}

std::wstring WideFromProgramText(const ProgramText& Text)
{
    const std::u16string units = Utf16FromProgramText(Text);
    return std::wstring(units.begin(), units.end());
}
