/*
 * Encodes a picture as a PNG in memory. The pixels are flattened into rows, packed into one zlib
 * stream and wrapped, between a header and an end marker, in chunks that carry their own length
 * and checksum. A failed compression gives an empty array, just as a null picture does.
 */
#include "PngEncoder.h"

#include <zlib.h>

#include <cstdint>

namespace {

// PNG stores integers high byte first, the reverse of the helpers in LittleEndian.h.
void AppendU32BigEndian(QByteArray& Out, std::uint32_t Value)
{
    for (int Shift = 24; Shift >= 0; Shift -= 8)
        Out.append(static_cast<char>((Value >> Shift) & 0xFFu));
}

void AppendChunk(QByteArray& Out, const char (&Type)[5], const QByteArray& Data)
{
    // The checksum covers the type and the data but not the length, so those two are joined first.
    const QByteArray Named = QByteArray(Type, 4) + Data;
    AppendU32BigEndian(Out, static_cast<std::uint32_t>(Data.size()));
    Out.append(Named);
    AppendU32BigEndian(Out,
        static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(Named.constData()),
            static_cast<uInt>(Named.size()))));
}

// Each row as its filter byte (0: none) and its red, green and blue bytes.
QByteArray UnfilteredRows(const QImage& Rgb)
{
    QByteArray Rows;
    // A row 2 pixels wide takes 1 + 3 * 2 = 7 bytes; PNG rows have no padding.
    Rows.reserve(Rgb.height() * (1 + 3 * Rgb.width()));
    for (int Y = 0; Y < Rgb.height(); ++Y) {
        const auto* Line = reinterpret_cast<const QRgb*>(Rgb.constScanLine(Y));
        Rows.append('\0');
        for (int X = 0; X < Rgb.width(); ++X) {
            Rows.append(static_cast<char>(qRed(Line[X])));
            Rows.append(static_cast<char>(qGreen(Line[X])));
            Rows.append(static_cast<char>(qBlue(Line[X])));
        }
    }
    return Rows;
}

QByteArray Packed(const QByteArray& Bytes)
{
    // compressBound gives the worst-case size, so the buffer is large enough; compress2 then sets
    // Size to the bytes really used, and the rest is cut off.
    uLongf Size = compressBound(static_cast<uLong>(Bytes.size()));
    QByteArray Out(static_cast<qsizetype>(Size), '\0');
    if (compress2(reinterpret_cast<Bytef*>(Out.data()), &Size,
            reinterpret_cast<const Bytef*>(Bytes.constData()), static_cast<uLong>(Bytes.size()),
            Z_BEST_COMPRESSION)
        != Z_OK)
        return {};
    Out.truncate(static_cast<qsizetype>(Size));
    return Out;
}

} // namespace

QByteArray EncodePngRgb(const QImage& Picture)
{
    if (Picture.isNull())
        return {};
    // UnfilteredRows casts each scan line to QRgb, which holds only for a 32-bit format such as
    // this one.
    const QImage Rgb = Picture.convertToFormat(QImage::Format_RGB32);
    const QByteArray Data = Packed(UnfilteredRows(Rgb));
    if (Data.isEmpty())
        return {};

    QByteArray Header;
    AppendU32BigEndian(Header, static_cast<std::uint32_t>(Rgb.width()));
    AppendU32BigEndian(Header, static_cast<std::uint32_t>(Rgb.height()));
    Header.append('\x08'); // 8 bits a sample
    Header.append('\x02'); // RGB
    Header.append('\0'); // deflate
    Header.append('\0'); // adaptive filtering, each row naming its filter
    Header.append('\0'); // no interlacing

    QByteArray Out("\x89PNG\r\n\x1A\n", 8);
    AppendChunk(Out, "IHDR", Header);
    AppendChunk(Out, "IDAT", Data);
    AppendChunk(Out, "IEND", {});
    return Out;
}
