#pragma once

#include <string>
#include <string_view>

// Strict UTF-8 decoding: no overlong forms, no surrogates, nothing above U+10FFFF.
struct Utf8Decoded {
    std::u32string Characters; // the characters before the first fault, or all of them
    bool Valid = true; // false when a fault stopped the decoding right after Characters
};

Utf8Decoded DecodeUtf8(std::string_view Text);

// One character as UTF-8 bytes.
void AppendUtf8(std::string& Out, char32_t Character);
