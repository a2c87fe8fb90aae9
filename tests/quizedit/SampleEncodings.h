#pragma once

#include "Windows1251Text.h"

#include <QString>

#include <string>

// The tests' own UTF-16 with a BOM, through Qt, beside Cp1251 of Windows1251Text.h, so that no
// input in another encoding leans on the code under test.
inline std::string Utf16(const std::string& Utf8, bool BigEndian)
{
    const QString text = QString::fromUtf8(Utf8.data(), qsizetype(Utf8.size()));
    std::string bytes = BigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const QChar unit : text) {
        const auto high = static_cast<char>(unit.unicode() >> 8);
        const auto low = static_cast<char>(unit.unicode() & 0xFF);
        bytes += BigEndian ? high : low;
        bytes += BigEndian ? low : high;
    }
    return bytes;
}
