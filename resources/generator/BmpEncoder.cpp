/*
 * Builds a whole bitmap file in memory: a 14-byte file header, a 40-byte info header, then the
 * pixel rows. The sizes are worked out first because the headers state them ahead of the pixels.
 */
#include "BmpEncoder.h"

#include "LittleEndian.h"

QByteArray EncodeBmp24(const QImage& Picture)
{
    if (Picture.isNull())
        return {};
    const QImage Rgb = Picture.convertToFormat(QImage::Format_RGB32);
    const auto Width = static_cast<std::uint32_t>(Rgb.width());
    const auto Height = static_cast<std::uint32_t>(Rgb.height());
    // Each row is padded to a whole number of 32-bit words.
    const std::uint32_t Stride = (Width * 3 + 3) / 4 * 4;
    // A picture of 34 x 25 has 102 colour bytes a row, padded to a stride of 104, so 2600 bytes in
    // all.
    const std::uint32_t ImageBytes = Stride * Height;
    const std::uint32_t HeadersBytes = 14 + 40;

    QByteArray Out;
    Out.reserve(static_cast<qsizetype>(HeadersBytes + ImageBytes));
    Out.append("BM", 2);
    AppendU32(Out, HeadersBytes + ImageBytes);
    AppendU32(Out, 0); // two reserved words
    AppendU32(Out, HeadersBytes);
    AppendBitmapInfoHeader(Out, Width, Height, 24, ImageBytes);

    // The positive height in the header promises bottom-up rows, so the last scan line goes first.
    for (int Y = Rgb.height() - 1; Y >= 0; --Y) {
        const auto* Line = reinterpret_cast<const QRgb*>(Rgb.constScanLine(Y));
        for (int X = 0; X < Rgb.width(); ++X) {
            Out.append(static_cast<char>(qBlue(Line[X])));
            Out.append(static_cast<char>(qGreen(Line[X])));
            Out.append(static_cast<char>(qRed(Line[X])));
        }
        for (std::uint32_t Pad = Width * 3; Pad < Stride; ++Pad)
            Out.append('\0');
    }
    return Out;
}
