/*
 * Turns an indexed-colour icon into SVG text or a smoothed picture of a chosen size, and a picture
 * into PNG bytes. Both icon forms start from the same row scan, which merges neighbouring opaque
 * pixels of one colour into rectangles one unit high, then group these by colour in an ordered
 * map. Shapes therefore come out by ascending colour index, the same way each time. Transparent
 * pixels yield no shape.
 */
#include "ThemeIcons.h"

#include <QBuffer>
#include <QColor>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>

#include <map>
#include <vector>

namespace {

// A row's stretch of opaque pixels of one colour.
struct Run {
    int X;
    int Y;
    int Width;
    std::uint8_t Colour;
};

// A run ends at a transparent pixel, a colour change or the row's edge. A row starting 3, 3, 5,
// transparent gives width 2 at X 0, then width 1 at X 2.
std::vector<Run> OpaqueRuns(const IndexedIcon& Icon)
{
    auto Opaque = [&](int X, int Y) {
        return !Icon.Transparent[static_cast<std::size_t>(IndexedIcon::At(X, Y))];
    };
    auto Colour = [&](int X, int Y) {
        return Icon.Colour[static_cast<std::size_t>(IndexedIcon::At(X, Y))];
    };
    std::vector<Run> Runs;
    for (int Y = 0; Y < IndexedIcon::Size; ++Y) {
        for (int X = 0; X < IndexedIcon::Size;) {
            if (!Opaque(X, Y)) {
                ++X;
                continue;
            }
            int End = X + 1;
            while (End < IndexedIcon::Size && Opaque(End, Y) && Colour(End, Y) == Colour(X, Y))
                ++End;
            Runs.push_back({ X, Y, End - X, Colour(X, Y) });
            X = End;
        }
    }
    return Runs;
}

// One path per colour, so that smoothing treats touching squares as one shape.
std::map<std::uint8_t, QPainterPath> PathsByColour(const IndexedIcon& Icon)
{
    std::map<std::uint8_t, QPainterPath> Paths;
    for (const Run& Stretch : OpaqueRuns(Icon))
        Paths[Stretch.Colour].addRect(Stretch.X, Stretch.Y, Stretch.Width, 1);
    return Paths;
}

QColor PaletteColour(std::uint8_t Index)
{
    // The mask keeps the index within 0 to 15, so 17 reads entry 1.
    return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | StandardPalette16[Index & 0x0Fu]));
}

} // namespace

QByteArray EncodeIconSvg(const IndexedIcon& Icon)
{
    std::map<std::uint8_t, QByteArray> Shapes;
    for (const Run& Stretch : OpaqueRuns(Icon)) {
        // One arg call fills both %3 markers: X 4, Y 7, width 3 gives M4 7h3v1h-3z.
        Shapes[Stretch.Colour] += QStringLiteral("M%1 %2h%3v1h-%3z")
                                      .arg(Stretch.X)
                                      .arg(Stretch.Y)
                                      .arg(Stretch.Width)
                                      .toLatin1();
    }
    QByteArray Out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
                     "viewBox=\"0 0 32 32\">\n";
    for (const auto& [Colour, Shape] : Shapes)
        Out += "<path fill=\"" + PaletteColour(Colour).name().toLatin1() + "\" d=\"" + Shape
            + "\"/>\n";
    Out += "</svg>\n";
    return Out;
}

QImage DrawIconAt(const IndexedIcon& Icon, int Size)
{
    QImage Picture(Size, Size, QImage::Format_ARGB32_Premultiplied);
    Picture.fill(Qt::transparent);
    QPainter Painter(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(Qt::NoPen);
    Painter.scale(Size / double(IndexedIcon::Size), Size / double(IndexedIcon::Size));
    for (const auto& [Colour, Path] : PathsByColour(Icon))
        Painter.fillPath(Path, PaletteColour(Colour));
    // Painting has to be finished before the picture's pixels are converted.
    Painter.end();
    return Picture.convertToFormat(QImage::Format_ARGB32);
}

QByteArray EncodePng(const QImage& Picture)
{
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    QImageWriter Writer(&Buffer, "png");
    Writer.setQuality(0); // the PNG handler reads 0 as the strongest compression
    // A failed write returns an empty array, dropping any bytes already in the buffer.
    if (!Writer.write(Picture))
        return {};
    return Bytes;
}
