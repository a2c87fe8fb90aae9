/*
 * Reads the bytes three at a time as one 24-bit number and writes it as four digits of 6 bits
 * each, so the length is always a multiple of four.
 */
#include "Base64.h"

std::string Base64(std::string_view Bytes)
{
    static constexpr char Digits[]
        = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((Bytes.size() + 2) / 3 * 4);
    for (size_t at = 0; at < Bytes.size(); at += 3) {
        const size_t left = Bytes.size() - at;
        const auto byte = [&](size_t i) {
            return i < left ? static_cast<unsigned>(static_cast<unsigned char>(Bytes[at + i])) : 0u;
        };
        // Missing bytes count as zero, so "A" gives the group 0x410000, whose digits are Q and Q,
        // then "==".
        const unsigned group = (byte(0) << 16) | (byte(1) << 8) | byte(2);
        text += Digits[(group >> 18) & 63];
        text += Digits[(group >> 12) & 63];
        text += left > 1 ? Digits[(group >> 6) & 63] : '=';
        text += left > 2 ? Digits[group & 63] : '=';
    }
    return text;
}
