#include "Windows1251.h"

#include <array>
#include <cstdint>

namespace {
// The characters of the bytes 0x80 to 0xBF. 0x98 has none of its own and stands for the control
// U+0098, as in the system's own conversion, so that every byte comes back as it was. From 0xC0
// on the bytes are А to я in order, and below 0x80 they are ASCII.
constexpr std::array<char16_t, 64> UpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // 0xB8
};
constexpr char32_t CapitalA = 0x0410;
constexpr char32_t SmallYa = 0x044F;
}

std::optional<unsigned char> Windows1251::Encode(char32_t Character)
{
    if (Character < 0x80)
        return static_cast<unsigned char>(Character);
    if (Character >= CapitalA && Character <= SmallYa)
        return static_cast<unsigned char>(0xC0 + (Character - CapitalA));
    for (size_t i = 0; i < UpperHalf.size(); ++i)
        if (UpperHalf[i] == Character)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

std::optional<char32_t> Windows1251::Decode(unsigned char Byte)
{
    if (Byte < 0x80)
        return Byte;
    if (Byte >= 0xC0)
        return CapitalA + (Byte - 0xC0u);
    return UpperHalf[Byte - 0x80u];
}
