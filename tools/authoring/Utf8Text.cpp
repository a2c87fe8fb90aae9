#include "Utf8Text.h"

namespace {
// The length of the sequence a lead byte starts, 0 for a byte that cannot lead one.
int SequenceLength(unsigned char Lead)
{
    if (Lead < 0x80)
        return 1;
    if (Lead >= 0xC2 && Lead <= 0xDF)
        return 2;
    if (Lead >= 0xE0 && Lead <= 0xEF)
        return 3;
    if (Lead >= 0xF0 && Lead <= 0xF4)
        return 4;
    return 0;
}
}

Utf8Decoded DecodeUtf8(std::string_view Text)
{
    Utf8Decoded decoded;
    size_t i = 0;
    while (i < Text.size()) {
        const auto lead = static_cast<unsigned char>(Text[i]);
        const int length = SequenceLength(lead);
        if (length == 0 || i + size_t(length) > Text.size()) {
            decoded.Valid = false;
            return decoded;
        }
        char32_t character = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(Text[i + size_t(k)]);
            if ((next & 0xC0) != 0x80) {
                decoded.Valid = false;
                return decoded;
            }
            character = (character << 6) | (next & 0x3F);
        }
        const bool overlong
            = (length == 3 && character < 0x800) || (length == 4 && character < 0x10000);
        const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
        if (overlong || surrogate || character > 0x10FFFF) {
            decoded.Valid = false;
            return decoded;
        }
        decoded.Characters += character;
        i += size_t(length);
    }
    return decoded;
}

void AppendUtf8(std::string& Out, char32_t Character)
{
    const auto byte = [](char32_t value) { return static_cast<char>(value); };
    if (Character < 0x80) {
        Out += byte(Character);
    } else if (Character < 0x800) {
        Out += byte(0xC0 | (Character >> 6));
        Out += byte(0x80 | (Character & 0x3F));
    } else if (Character < 0x10000) {
        Out += byte(0xE0 | (Character >> 12));
        Out += byte(0x80 | ((Character >> 6) & 0x3F));
        Out += byte(0x80 | (Character & 0x3F));
    } else {
        Out += byte(0xF0 | (Character >> 18));
        Out += byte(0x80 | ((Character >> 12) & 0x3F));
        Out += byte(0x80 | ((Character >> 6) & 0x3F));
        Out += byte(0x80 | (Character & 0x3F));
    }
}

size_t Utf8ReadyToShow(std::string_view Text, size_t Limit)
{
    const size_t lineEnd = Text.rfind('\n');
    if (lineEnd != std::string_view::npos)
        return lineEnd + 1;
    if (Text.size() < Limit)
        return 0;
    // A sequence is at most four bytes: its lead is among the last four.
    for (size_t back = 1; back <= 4 && back <= Text.size(); ++back) {
        const auto byte = static_cast<unsigned char>(Text[Text.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        const auto length = static_cast<size_t>(SequenceLength(byte));
        return length > back ? Text.size() - back : Text.size();
    }
    return Text.size();
}
