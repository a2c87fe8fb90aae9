#pragma once

#include <cstdio>
#include <string>

// A short readable account of a byte string for failure messages: its length and its first
// bytes, with control and high bytes escaped, so that a failing megabyte line stays legible.
inline std::string DescribeBytes(const std::string& Bytes, size_t Shown = 40)
{
    std::string text = std::to_string(Bytes.size()) + " bytes \"";
    for (size_t i = 0; i < Bytes.size() && i < Shown; ++i) {
        const auto byte = static_cast<unsigned char>(Bytes[i]);
        if (byte >= 32 && byte < 127 && byte != '\\' && byte != '"') {
            text += static_cast<char>(byte);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            text += escaped;
        }
    }
    return text + (Bytes.size() > Shown ? "\"..." : "\"");
}
