#pragma once

#include "PictureDecoder.h"

#include <cstddef>
#include <optional>
#include <span>

// Whether Bytes begin with the PNG signature.
bool IsPng(std::span<const std::byte> Bytes);

// An 8-bit RGB PNG without interlacing, every chunk's checksum right, nothing after IEND: the
// pictures the program keeps compressed. Any other PNG gives nothing.
std::optional<DecodedPicture> DecodePng(std::span<const std::byte> Bytes);
