#include "TextCodec.h"

#include "Windows1251.h"

std::u16string DecodeProgramText(std::string_view Text)
{
    std::u16string text;
    text.reserve(Text.size());
    for (const char byte : Text)
        text.push_back(
            static_cast<char16_t>(*Windows1251::Decode(static_cast<unsigned char>(byte))));
    return text;
}
