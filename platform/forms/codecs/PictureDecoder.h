#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// A picture read from a file without the window system: rows from the top, 0xAARRGGBB pixels.
struct DecodedPicture {
    enum class Kind {
        Opaque, // a bitmap: every pixel has alpha 0xFF
        Masked, // an icon: pixels its mask leaves out are 0, every other has alpha 0xFF
    };
    Kind Shape = Kind::Opaque;
    int Width = 0;
    int Height = 0;
    // The resolution the bitmap names, 0 where it names none.
    int32_t DotsPerMeterX = 0;
    int32_t DotsPerMeterY = 0;
    std::vector<uint32_t> Pixels;
};

// Larger pictures are left to a general reader, which has its own limits.
inline constexpr int64_t MaxOwnPictureSide = 16384;

inline uint32_t OpaquePixel(uint8_t Red, uint8_t Green, uint8_t Blue)
{
    return 0xFF000000u | static_cast<uint32_t>(Red) << 16 | static_cast<uint32_t>(Green) << 8
        | Blue;
}

// Reads the formats the program's pictures are written in: a 24-bit uncompressed Windows bitmap
// without palette, an icon file of one 16-colour image with its mask, and an 8-bit RGB PNG
// without interlacing. Any other file, damaged or cut short ones included, gives nothing, so
// that the caller can hand it to a general reader; nothing is read outside Bytes.
std::optional<DecodedPicture> DecodeOwnPicture(std::span<const std::byte> Bytes);
