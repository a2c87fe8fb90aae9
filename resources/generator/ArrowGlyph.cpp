#include "ArrowGlyph.h"

#include <QColor>

namespace {

constexpr int GlyphWidth = 34;
constexpr int GlyphHeight = 25;
constexpr int HeadBase = 23; // the column of the head's left side
constexpr int HeadTip = 32; // the column of its point, rows 11 and 12
constexpr int HeadLength = HeadTip - HeadBase;

// Rounds Numerator / Denominator half up; both are non-negative.
constexpr int RoundedRatio(int Numerator, int Denominator)
{
    return (2 * Numerator + Denominator) / (2 * Denominator);
}

// The first row of the head in Column: the upper edge falls from row 0 to row 11.
constexpr int HeadTop(int Column) { return RoundedRatio(11 * (Column - HeadBase), HeadLength); }

// The last row of the head in Column: the lower edge rises from row 24 to row 12.
constexpr int HeadBottom(int Column)
{
    return GlyphHeight - 1 - RoundedRatio(12 * (Column - HeadBase), HeadLength);
}

} // namespace

QImage DrawArrowGlyph()
{
    const QRgb Grey = qRgb(212, 208, 200);
    const QRgb Green = qRgb(0, 128, 0);
    const QRgb Black = qRgb(0, 0, 0);

    QImage Glyph(GlyphWidth, GlyphHeight, QImage::Format_RGB32);
    Glyph.fill(Grey);

    for (int Y = 6; Y <= 15; ++Y) {
        for (int X = 2; X <= 22; ++X)
            Glyph.setPixel(X, Y, Green);
    }
    // The light falls from the upper left, so the shadow starts two columns in.
    for (int X = 4; X <= 22; ++X)
        Glyph.setPixel(X, 16, Black);

    for (int X = HeadBase; X <= HeadTip; ++X) {
        for (int Y = HeadTop(X); Y <= HeadBottom(X); ++Y)
            Glyph.setPixel(X, Y, Green);
    }
    // Under the lower edge the shadow also fills each step of the staircase, so it reads as one
    // unbroken line from the base to just below the tip.
    for (int X = HeadBase + 1; X <= HeadTip; ++X) {
        for (int Y = HeadBottom(X) + 1; Y <= HeadBottom(X - 1); ++Y)
            Glyph.setPixel(X, Y, Black);
    }
    return Glyph;
}
