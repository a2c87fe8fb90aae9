#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Unpacks one zlib stream (a deflate stream in its two-byte header and Adler-32 checksum) that
// must give exactly Size bytes and end at the stream's last byte. Any other stream (cut short,
// damaged, with a preset dictionary, giving more or fewer bytes) gives nothing; nothing is read
// outside Stream and nothing is kept beyond Size bytes.
std::optional<std::vector<uint8_t>> InflateZlib(std::span<const std::byte> Stream, size_t Size);

// The most bytes a deflate stream can give for each of its bytes: a match of 258 bytes coded in
// two bits. A header that promises more than this from the data it has cannot be right.
inline constexpr size_t MaxInflateRatio = 1032;
