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

// Reads the two formats the program's pictures are written in: a 24-bit uncompressed Windows
// bitmap without palette, and an icon file of one 16-colour image with its mask. Any other file,
// damaged or cut short ones included, gives nothing, so that the caller can hand it to a
// general reader; nothing is read outside Bytes.
std::optional<DecodedPicture> DecodeOwnPicture(std::span<const std::byte> Bytes);
