/*
 * Converts text between UTF-8, UTF-16 and single characters. DecodeAt judges one UTF-8 sequence,
 * and both decoders are loops over it: DecodeUtf8 stops at the first fault, while
 * CharactersFromUtf8 substitutes and goes on. The UTF-16 conversions pass through whole
 * characters, splitting or joining surrogate pairs on the way.
 */
#include "UnicodeText.h"

#include <algorithm>
#include <optional>

namespace {
constexpr char32_t Replacement = U'\uFFFD';

struct DecodedCharacter {
    char32_t Character;
    size_t Length;
};

bool IsSurrogate(char32_t Unit) { return Unit >= 0xD800 && Unit <= 0xDFFF; }

// The character whose sequence starts at Text[At], or nothing when no valid one does.
std::optional<DecodedCharacter> DecodeAt(std::string_view Text, size_t At)
{
    const auto lead = static_cast<unsigned char>(Text[At]);
    const size_t length = Utf8SequenceLength(lead);
    // The length is checked before any continuation byte is read, so a sequence cut off by the end
    // of the text is refused.
    if (length == 0 || At + length > Text.size())
        return std::nullopt;
    // The shift leaves just the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2
    // 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t character = length == 1 ? lead : lead & (0x7Fu >> length);
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(Text[At + k]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        character = (character << 6) | (next & 0x3Fu);
    }
    // Two-byte overlong forms need no test here, since Utf8SequenceLength already refuses the
    // leads C0 and C1.
    const bool overlong
        = (length == 3 && character < 0x800) || (length == 4 && character < 0x10000);
    if (overlong || IsSurrogate(character) || character > 0x10FFFF)
        return std::nullopt;
    return DecodedCharacter { character, length };
}

void AppendUtf16(std::u16string& Out, char32_t Character)
{
    if (Character < 0x10000) {
        Out += static_cast<char16_t>(Character);
        return;
    }
    // U+1F600 leaves 0xF600: the upper ten bits give D83D, the lower ten DE00.
    const char32_t above = Character - 0x10000;
    Out += static_cast<char16_t>(0xD800 + (above >> 10));
    Out += static_cast<char16_t>(0xDC00 + (above & 0x3FF));
}

bool IsHighSurrogate(char16_t Unit) { return Unit >= 0xD800 && Unit < 0xDC00; }
bool IsLowSurrogate(char16_t Unit) { return Unit >= 0xDC00 && Unit <= 0xDFFF; }
}

size_t Utf8SequenceLength(unsigned char Lead)
{
    if (Lead < 0x80)
        return 1;
    if (Lead >= 0xC2 && Lead <= 0xDF)
        return 2;
    if (Lead >= 0xE0 && Lead <= 0xEF)
        return 3;
    if (Lead >= 0xF0 && Lead <= 0xF4)
        return 4;
    // Continuation bytes, C0 and C1, and F5 upwards, which could only encode values above
    // U+10FFFF.
    return 0;
}

Utf8Decoded DecodeUtf8(std::string_view Text)
{
    Utf8Decoded decoded;
    size_t i = 0;
    while (i < Text.size()) {
        const auto one = DecodeAt(Text, i);
        if (!one) {
            decoded.Valid = false;
            return decoded;
        }
        decoded.Characters += one->Character;
        i += one->Length;
    }
    return decoded;
}

// Nothing is validated here: a surrogate would come out as three bytes, so callers replace it
// beforehand.
void AppendUtf8(std::string& Out, char32_t Character)
{
    const auto byte = [](char32_t value) { return static_cast<char>(value); };
    if (Character < 0x80) {
        Out += byte(Character);
    } else if (Character < 0x800) {
        Out += byte(0xC0 | (Character >> 6));
        Out += byte(0x80 | (Character & 0x3F));
    } else if (Character < 0x10000) {
        Out += byte(0xE0 | (Character >> 12));
        Out += byte(0x80 | ((Character >> 6) & 0x3F));
        Out += byte(0x80 | (Character & 0x3F));
    } else {
        Out += byte(0xF0 | (Character >> 18));
        Out += byte(0x80 | ((Character >> 12) & 0x3F));
        Out += byte(0x80 | ((Character >> 6) & 0x3F));
        Out += byte(0x80 | (Character & 0x3F));
    }
}

std::u32string CharactersFromUtf8(std::string_view Text)
{
    std::u32string characters;
    characters.reserve(Text.size());
    size_t i = 0;
    while (i < Text.size()) {
        const auto one = DecodeAt(Text, i);
        characters += one ? one->Character : Replacement;
        // After a fault only one byte is skipped, so a good character right behind it survives: E2
        // 82 41 becomes two replacements and then A.
        i += one ? one->Length : 1;
    }
    return characters;
}

std::u16string Utf16FromUtf8(std::string_view Text)
{
    std::u16string units;
    units.reserve(Text.size());
    for (const char32_t character : CharactersFromUtf8(Text))
        AppendUtf16(units, character);
    return units;
}

std::string Utf8FromUtf16(std::u16string_view Text)
{
    std::string utf8;
    utf8.reserve(Text.size());
    for (size_t i = 0; i < Text.size(); ++i) {
        const char16_t unit = Text[i];
        // The bound is tested before the next unit is read; a high surrogate at the very end
        // counts as lone.
        if (IsHighSurrogate(unit) && i + 1 < Text.size() && IsLowSurrogate(Text[i + 1])) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600.
            AppendUtf8(utf8, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (Text[i + 1] - 0xDC00u));
            ++i;
        } else {
            AppendUtf8(utf8, IsSurrogate(unit) ? Replacement : unit);
        }
    }
    return utf8;
}

size_t Utf16Position(std::u16string_view Text, size_t Index)
{
    size_t position = 0;
    for (size_t i = 0; i < Index && position < Text.size(); ++i)
        position += IsHighSurrogate(Text[position]) ? 2 : 1;
    // A high surrogate as the last unit carries the position one past the end, hence the clamp.
    return std::min(position, Text.size());
}
