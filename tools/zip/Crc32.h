#pragma once

#include <cstdint>
#include <string_view>

// The CRC-32 of zip files and PNG (the reflected polynomial 0xEDB88320), of Bytes after the CRC
// Previous of what came before them.
uint32_t Crc32(std::string_view Bytes, uint32_t Previous = 0);
