#pragma once

#include <QByteArray>
#include <cstdint>

// Appends integers in the byte order of the Windows file headers.
inline void AppendU16(QByteArray& Out, std::uint16_t Value)
{
    Out.append(static_cast<char>(Value & 0xFFu));
    Out.append(static_cast<char>((Value >> 8) & 0xFFu));
}

inline void AppendU32(QByteArray& Out, std::uint32_t Value)
{
    AppendU16(Out, static_cast<std::uint16_t>(Value & 0xFFFFu));
    AppendU16(Out, static_cast<std::uint16_t>(Value >> 16));
}

// Writes a BITMAPINFOHEADER for an uncompressed bottom-up bitmap.
inline void AppendBitmapInfoHeader(QByteArray& Out, std::uint32_t Width, std::uint32_t Height,
    std::uint16_t BitCount, std::uint32_t ImageBytes)
{
    AppendU32(Out, 40); // biSize
    AppendU32(Out, Width);
    AppendU32(Out, Height); // positive: rows run bottom-up
    AppendU16(Out, 1); // biPlanes
    AppendU16(Out, BitCount);
    AppendU32(Out, 0); // biCompression: BI_RGB
    AppendU32(Out, ImageBytes);
    AppendU32(Out, 0); // biXPelsPerMeter
    AppendU32(Out, 0); // biYPelsPerMeter
    AppendU32(Out, 0); // biClrUsed: the full palette for the bit count
    AppendU32(Out, 0); // biClrImportant
}
