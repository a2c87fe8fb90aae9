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

// How much of Text, UTF-8 written so far for a console, is ready to be shown: up to its last line
// end, or, once it holds Limit bytes or more without one, up to the end of its last whole
// character. The rest waits for more, so that no message is shown cut and no letter split.
size_t Utf8ReadyToShow(std::string_view Text, size_t Limit);
