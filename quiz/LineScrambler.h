#pragma once

#include <array>
#include <cstdint>
#include <string>

// The five-byte key with which every quiz file in use was scrambled. Changing it makes every
// existing quiz file unreadable.
constexpr std::array<unsigned char, 5> LineKey = { 'R', 'z', '7', '%', 'q' };

// Descrambles one line: byte c on key byte k becomes c - k + 32, or c - k + 256 when c < k.
// KeyPos (1 to 5) is the key byte for the line's first byte and runs on by the line's length.
std::string DecodeLine(std::string Line, int32_t& KeyPos);

// The scrambling DecodeLine undoes, for whoever prepares quiz files: a plain byte p (32 to 255)
// on key byte k is stored as p + k - 32, wrapping past 255. Plain bytes below 32 cannot be
// stored and come back changed.
std::string EncodeLine(std::string Line, int32_t& KeyPos);
