#pragma once

#include <cstdint>

// Character sets a font can name. They choose the font's glyphs only: the text drawn with the
// font is read as Windows-1251 (ProgramText.h), whatever the set.
using TFontCharset = uint8_t;
constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset RUSSIAN_CHARSET = 204;
constexpr TFontCharset EASTEUROPE_CHARSET = 238;
constexpr TFontCharset GREEK_CHARSET = 161;
constexpr TFontCharset TURKISH_CHARSET = 162;
constexpr TFontCharset BALTIC_CHARSET = 186;
