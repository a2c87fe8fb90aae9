/*
 * Converts between single-byte program text and Unicode, one character at a time, with the code
 * page table on one side and the UTF-8 codec on the other.
 */
#include "ProgramText.h"

#include "UnicodeText.h"
#include "Windows1251.h"

namespace {
// Dereferenced unchecked because Decode has a character for every byte value.
char32_t CharacterOf(char Byte) { return *Windows1251::Decode(static_cast<unsigned char>(Byte)); }
}

std::u16string Utf16FromProgramText(const ProgramText& Text)
{
    std::u16string units;
    units.reserve(Text.Size());
    for (const char byte : Text.Bytes())
        units.push_back(static_cast<char16_t>(CharacterOf(byte)));
    return units;
}

std::string Utf8FromProgramText(const ProgramText& Text)
{
    std::string utf8;
    // Cyrillic letters take two bytes each; a rarer three-byte sign just lets the string grow.
    utf8.reserve(Text.Size() * 2);
    for (const char byte : Text.Bytes())
        AppendUtf8(utf8, CharacterOf(byte));
    return utf8;
}

ProgramText ProgramTextFromUtf8(std::string_view Utf8, char Missing)
{
    std::string bytes;
    bytes.reserve(Utf8.size());
    for (const char32_t character : CharactersFromUtf8(Utf8)) {
        const auto byte = Windows1251::Encode(character);
        bytes += byte ? static_cast<char>(*byte) : Missing;
    }
    return ProgramText(std::move(bytes));
}
