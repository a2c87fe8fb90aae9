#pragma once

#include <cstdint>
#include <string>

// Numbers written digit by digit: the C library's formatted printing would bring its whole
// engine, floating point included, into the student's exe for a few dates and names.

// Value in decimal, at least Width digits with leading zeros; a minus sign before them.
inline void AppendDecimal(std::string& Out, int64_t Value, int Width = 1)
{
    const bool negative = Value < 0;
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(Value) : static_cast<uint64_t>(Value);
    char digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        Out.push_back('-');
    for (int i = count; i < Width; ++i)
        Out.push_back('0');
    while (count > 0)
        Out.push_back(digits[--count]);
}

// Value as Width lower-case hex digits, the low ones kept when it needs more.
inline void AppendHex(std::string& Out, uint64_t Value, int Width)
{
    for (int shift = 4 * (Width - 1); shift >= 0; shift -= 4)
        Out.push_back("0123456789abcdef"[(Value >> shift) & 0xF]);
}
