// libFuzzer target: the input is a picture file for the toolkit's own decoder (a bitmap, an icon
// or a PNG). Whatever the bytes, a picture comes out whole or not at all: sides within the
// decoder's limit, one pixel for each place, every pixel of a bitmap or PNG opaque, every pixel
// of an icon opaque or left out. A PNG is tried as it is and again with every chunk's checksum
// made right, so that the fuzzer's changes reach the header and the image data behind them.

#include "PictureDecoder.h"
#include "PngDecoder.h"

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

namespace {
[[noreturn]] void Broken(const char* What)
{
    std::fprintf(stderr, "%s\n", What);
    std::abort();
}

void Check(const std::optional<DecodedPicture>& Picture)
{
    if (!Picture)
        return;
    if (Picture->Width <= 0 || Picture->Width > MaxOwnPictureSide || Picture->Height <= 0
        || Picture->Height > MaxOwnPictureSide)
        Broken("a side outside the decoder's limit");
    if (Picture->Pixels.size()
        != static_cast<size_t>(Picture->Width) * static_cast<size_t>(Picture->Height))
        Broken("not one pixel for each place");
    if (Picture->DotsPerMeterX < 0 || Picture->DotsPerMeterY < 0)
        Broken("a negative resolution");
    const bool masked = Picture->Shape == DecodedPicture::Kind::Masked;
    for (const uint32_t pixel : Picture->Pixels) {
        if (pixel >> 24 != 0xFF && !(masked && pixel == 0))
            Broken("a pixel neither opaque nor left out");
    }
}

uint32_t BigEndian(const uint8_t* Bytes)
{
    return static_cast<uint32_t>(Bytes[0]) << 24 | static_cast<uint32_t>(Bytes[1]) << 16
        | static_cast<uint32_t>(Bytes[2]) << 8 | Bytes[3];
}

// The same PNG with the checksum of every whole chunk made right.
std::vector<uint8_t> WithRightChecksums(const uint8_t* Data, size_t Size)
{
    std::vector<uint8_t> file(Data, Data + Size);
    for (size_t at = 8; Size - at >= 12;) {
        const uint32_t length = BigEndian(file.data() + at);
        if (length > Size - at - 12)
            break;
        const auto crc
            = static_cast<uint32_t>(crc32(0, file.data() + at + 4, static_cast<uInt>(length) + 4));
        for (int i = 0; i < 4; ++i)
            file[at + 8 + length + static_cast<size_t>(i)]
                = static_cast<uint8_t>(crc >> (24 - 8 * i));
        at += 12 + length;
    }
    return file;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(Data), Size);
    Check(DecodeOwnPicture(bytes));
    if (IsPng(bytes)) {
        const std::vector<uint8_t> fixed = WithRightChecksums(Data, Size);
        Check(DecodeOwnPicture(std::as_bytes(std::span(fixed))));
    }
    return 0;
}
