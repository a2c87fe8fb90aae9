#pragma once

#include <optional>

// The quiz file's code page, from a table of our own: the Windows build of the tool and the
// fuzzers have no Qt to ask.
class Windows1251 {
public:
    // The byte that stands for the character, or nothing when the code page cannot hold it.
    static std::optional<unsigned char> Encode(char32_t Character);
    // The character a byte stands for; 0x98 stands for the control character U+0098.
    static std::optional<char32_t> Decode(unsigned char Byte);
};
