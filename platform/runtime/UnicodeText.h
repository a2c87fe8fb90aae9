#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The one UTF-8 codec, and UTF-16 made from it. UTF-8 text is a plain std::string everywhere;
// the program's own 8-bit text is a ProgramText (ProgramText.h).

// Strict UTF-8 decoding: no overlong forms, no surrogates, nothing above U+10FFFF.
struct Utf8Decoded {
    std::u32string Characters; // the characters before the first fault, or all of them
    bool Valid = true; // false when a fault stopped the decoding right after Characters
};

Utf8Decoded DecodeUtf8(std::string_view Text);

// One character as UTF-8 bytes.
void AppendUtf8(std::string& Out, char32_t Character);

// The length of the sequence a lead byte starts, 0 for a byte that cannot lead one.
size_t Utf8SequenceLength(unsigned char Lead);

// UTF-8 as characters or as UTF-16, each byte that starts no valid sequence read as U+FFFD, so
// that text from outside still shows rather than vanishing.
std::u32string CharactersFromUtf8(std::string_view Text);
std::u16string Utf16FromUtf8(std::string_view Text);

// UTF-16 as UTF-8, a lone surrogate written as U+FFFD.
std::string Utf8FromUtf16(std::u16string_view Text);

// The UTF-16 position of the Unicode character Index of Text (clamped to its end): the controls
// count characters, the systems' text widgets count UTF-16 units.
size_t Utf16Position(std::u16string_view Text, size_t Index);
