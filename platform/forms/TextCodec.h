#pragma once

#include <cstdint>

// Character sets a font can name; the 8-bit text drawn with the font is read in that set.
using TFontCharset = uint8_t;
constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset RUSSIAN_CHARSET = 204;
constexpr TFontCharset EASTEUROPE_CHARSET = 238;
constexpr TFontCharset GREEK_CHARSET = 161;
constexpr TFontCharset TURKISH_CHARSET = 162;
constexpr TFontCharset BALTIC_CHARSET = 186;

// The 8-bit code page of the user's locale, as named by LC_ALL, LC_CTYPE or LANG: Windows-1251
// for the Cyrillic languages and for a locale that names no language (C, POSIX), otherwise the
// Windows code page of that language.
const char* AnsiCodePageName();

// The code page that 8-bit text in the character set is read in (DEFAULT_CHARSET: the locale's).
const char* CodePageOfCharset(TFontCharset Charset);
