#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The CRC-32 of zip files and PNG (the reflected polynomial 0xEDB88320), of Bytes after the CRC
// Previous of what came before them.
uint32_t Crc32(std::string_view Bytes, uint32_t Previous = 0);

// The same over raw bytes, as a PNG's chunks come.
inline uint32_t Crc32(std::span<const std::byte> Bytes, uint32_t Previous = 0)
{
    return Crc32(
        std::string_view(reinterpret_cast<const char*>(Bytes.data()), Bytes.size()), Previous);
}
