#pragma once

#include <array>
#include <cstdint>

// The 16 colours of the standard Windows palette, in palette order, as 0xRRGGBB.
inline constexpr std::array<std::uint32_t, 16> StandardPalette16
    = { 0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
          0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF };

inline constexpr std::uint8_t PaletteBlack = 0;
inline constexpr std::uint8_t PaletteMagenta = 13;

// A 32 x 32 icon image in the standard palette; a transparent pixel shows the desktop through.
struct IndexedIcon {
    static constexpr int Size = 32;

    std::array<std::uint8_t, Size * Size> Colour {}; // palette index, row by row from the top
    std::array<bool, Size * Size> Transparent {};

    static constexpr int At(int X, int Y) { return Y * Size + X; }
};
