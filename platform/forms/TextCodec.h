#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Character sets a font can name. They choose the font's glyphs only: the text drawn with the
// font is read by the one rule below, whatever the set.
using TFontCharset = uint8_t;
constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset RUSSIAN_CHARSET = 204;
constexpr TFontCharset EASTEUROPE_CHARSET = 238;
constexpr TFontCharset GREEK_CHARSET = 161;
constexpr TFontCharset TURKISH_CHARSET = 162;
constexpr TFontCharset BALTIC_CHARSET = 186;

// The program's 8-bit text, the quiz's and its own captions alike, as UTF-16. It is Windows-1251
// on every system: read in the locale's code page instead, a Western or UTF-8 system would show
// a student Latin letters where the quiz has Cyrillic ones. One UTF-16 unit for each byte.
std::u16string DecodeProgramText(std::string_view Text);
