#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

// The shape of the mouth, which carries the verdict.
enum class Mouth { Smile, Straight, Frown };

struct FaceStyle {
    int Width;
    int Height;
    QRgb Background;
    Mouth Shape;
};

// A yellow face with olive eyes and a black mouth, anti-aliased, on Style's background. The face
// is laid out for 475 x 433 pixels and scaled to the picture's own size.
QImage DrawFace(const FaceStyle& Style);

// The head as drawn, outline included, in the picture's coordinates.
QRectF FaceHeadBounds(int Width, int Height);

// The picture's background is keyed out when it is shown, so the background colour must fill
// everything outside the head and occur nowhere inside it, and the bottom-left pixel must be
// that colour. Returns what breaks this rule, or an empty string when Face keeps it.
QString CheckFaceBackground(const QImage& Face, QRgb Background);
