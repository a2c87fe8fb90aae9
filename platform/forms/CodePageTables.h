#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The characters of a single-byte Windows code page: one UTF-16 unit for each byte, exactly as
// Qt's converter reads that byte. The tables are made ahead of time
// (qt/generator/CodePageTableGenerator.cpp), so that reading 8-bit text needs no converter at run
// time and every backend reads it alike.
struct SingleByteCodePage {
    const char* Name; // as the converters name it: "windows-1251"
    std::array<char16_t, 256> Characters;
};

// Every single-byte code page a font's character set or the locale can name.
const std::array<SingleByteCodePage, 10>& SingleByteCodePages();

// The table of the page Name, or nullptr when it is none of them (a multi-byte page).
const SingleByteCodePage* FindSingleByteCodePage(std::string_view Name);
