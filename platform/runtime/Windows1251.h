#pragma once

#include <optional>

// The code page of the quiz's text and of the program's own captions, from a table of our own, so
// that every system reads the same bytes as the same letters whatever its locale.
class Windows1251 {
public:
    // The byte that stands for the character, or nothing when the code page cannot hold it.
    static std::optional<unsigned char> Encode(char32_t Character);
    // The character a byte stands for, always one of the Basic Multilingual Plane; 0x98 stands for
    // the control character U+0098.
    static std::optional<char32_t> Decode(unsigned char Byte);
};
