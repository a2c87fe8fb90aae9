#pragma once

// Writes PNG files chunk by chunk, right or deliberately wrong, and filters picture rows as a PNG
// encoder does, so that a test or a fuzzer's seed holds exactly the chunks and filters it names.
// Written from the format's description, apart from the toolkit's reader it is used against.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace png {

using Bytes = std::vector<uint8_t>;

inline uint32_t Crc32(const Bytes& Named)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (const uint8_t byte : Named) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ ((crc & 1) != 0 ? 0xEDB88320u : 0);
    }
    return ~crc;
}

inline void AppendU32(Bytes& Out, uint32_t Value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        Out.push_back(static_cast<uint8_t>(Value >> shift));
}

struct Chunk {
    std::string Type;
    Bytes Data;
    bool RightChecksum = true;
};

// IHDR's data; 8-bit RGB without interlace unless told otherwise.
inline Bytes Header(uint32_t Width, uint32_t Height, uint8_t Depth = 8, uint8_t Colour = 2,
    uint8_t Compression = 0, uint8_t Filter = 0, uint8_t Interlace = 0)
{
    Bytes data;
    AppendU32(data, Width);
    AppendU32(data, Height);
    for (const uint8_t field : { Depth, Colour, Compression, Filter, Interlace })
        data.push_back(field);
    return data;
}

// The signature and the chunks, each with its checksum (made wrong where asked).
inline Bytes File(const std::vector<Chunk>& Chunks)
{
    Bytes file { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
    for (const Chunk& chunk : Chunks) {
        AppendU32(file, static_cast<uint32_t>(chunk.Data.size()));
        Bytes named(chunk.Type.begin(), chunk.Type.end());
        named.insert(named.end(), chunk.Data.begin(), chunk.Data.end());
        file.insert(file.end(), named.begin(), named.end());
        AppendU32(file, Crc32(named) ^ (chunk.RightChecksum ? 0 : 1));
    }
    return file;
}

inline int Paeth(int Left, int Up, int UpLeft)
{
    const int estimate = Left + Up - UpLeft;
    const int toLeft = std::abs(estimate - Left);
    const int toUp = std::abs(estimate - Up);
    const int toUpLeft = std::abs(estimate - UpLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft)
        return Left;
    return toUp <= toUpLeft ? Up : UpLeft;
}

// The scan lines of rows of RGB bytes, row Y under Filters[Y % size]: each its filter's byte
// and the differences from that filter's prediction.
inline Bytes Scanlines(const std::vector<Bytes>& Rows, const Bytes& Filters)
{
    Bytes lines;
    Bytes above(Rows.empty() ? 0 : Rows[0].size(), 0);
    for (size_t y = 0; y < Rows.size(); ++y) {
        const Bytes& row = Rows[y];
        const uint8_t filter = Filters[y % Filters.size()];
        lines.push_back(filter);
        for (size_t i = 0; i < row.size(); ++i) {
            const int left = i >= 3 ? row[i - 3] : 0;
            const int up = above[i];
            const int upLeft = i >= 3 ? above[i - 3] : 0;
            const int predicted = filter == 1 ? left
                : filter == 2                 ? up
                : filter == 3                 ? (left + up) / 2
                : filter == 4                 ? Paeth(left, up, upLeft)
                                              : 0;
            lines.push_back(static_cast<uint8_t>(row[i] - predicted));
        }
        above = row;
    }
    return lines;
}

}
