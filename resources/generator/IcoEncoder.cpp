#include "IcoEncoder.h"

#include "LittleEndian.h"

QByteArray EncodeIco16(const IndexedIcon& Icon)
{
    constexpr std::uint32_t Size = IndexedIcon::Size;
    constexpr std::uint32_t ColourRowBytes = Size / 2; // two pixels a byte, already word-aligned
    constexpr std::uint32_t MaskRowBytes = Size / 8; // 32 bits, already word-aligned
    constexpr std::uint32_t ImageBytes = (ColourRowBytes + MaskRowBytes) * Size;
    constexpr std::uint32_t EntryBytes = 40 + 16 * 4 + ImageBytes;
    constexpr std::uint32_t DirectoryBytes = 6 + 16;

    QByteArray Out;
    Out.reserve(DirectoryBytes + EntryBytes);
    AppendU16(Out, 0); // reserved
    AppendU16(Out, 1); // resource type: icon
    AppendU16(Out, 1); // one image
    Out.append(static_cast<char>(Size));
    Out.append(static_cast<char>(Size));
    Out.append(static_cast<char>(16)); // colours in the palette
    Out.append('\0'); // reserved
    AppendU16(Out, 1); // planes
    AppendU16(Out, 4); // bits per pixel
    AppendU32(Out, EntryBytes);
    AppendU32(Out, DirectoryBytes);

    // The image's height counts the colour bitmap and the mask stacked on each other.
    AppendBitmapInfoHeader(Out, Size, Size * 2, 4, ImageBytes);
    for (std::uint32_t Rgb : StandardPalette16) {
        Out.append(static_cast<char>(Rgb & 0xFFu));
        Out.append(static_cast<char>((Rgb >> 8) & 0xFFu));
        Out.append(static_cast<char>((Rgb >> 16) & 0xFFu));
        Out.append('\0');
    }

    for (int Y = IndexedIcon::Size - 1; Y >= 0; --Y) {
        for (int X = 0; X < IndexedIcon::Size; X += 2) {
            // A transparent pixel is black in the colour bitmap, so the desktop shows unchanged.
            auto Index = [&](int Column) {
                const int I = IndexedIcon::At(Column, Y);
                return Icon.Transparent[static_cast<std::size_t>(I)]
                    ? PaletteBlack
                    : static_cast<std::uint8_t>(Icon.Colour[static_cast<std::size_t>(I)] & 0x0Fu);
            };
            Out.append(static_cast<char>((Index(X) << 4) | Index(X + 1)));
        }
    }
    for (int Y = IndexedIcon::Size - 1; Y >= 0; --Y) {
        for (int X = 0; X < IndexedIcon::Size; X += 8) {
            unsigned Bits = 0;
            for (int Bit = 0; Bit < 8; ++Bit) {
                if (Icon.Transparent[static_cast<std::size_t>(IndexedIcon::At(X + Bit, Y))])
                    Bits |= 0x80u >> Bit;
            }
            Out.append(static_cast<char>(Bits));
        }
    }
    return Out;
}
