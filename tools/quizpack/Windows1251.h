#pragma once

#include <optional>

// The quiz file's code page, converted by Qt's ICU-backed converters rather than a table of ours.
class Windows1251 {
public:
    // The byte that stands for the character, or nothing when the code page cannot hold it
    // (including characters ICU would only replace by a look-alike).
    static std::optional<unsigned char> Encode(char32_t Character);
    // The character a byte stands for, or nothing when it stands for none.
    static std::optional<char32_t> Decode(unsigned char Byte);
};
