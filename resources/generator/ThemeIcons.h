#pragma once

#include "IndexedIcon.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>

// The sizes of the application icon the desktop's icon theme gets, beside the scalable one.
inline constexpr std::array<int, 6> ThemeIconSizes = { 16, 32, 48, 64, 128, 256 };

// The icon's pixels as squares of a 32-unit SVG drawing, one run of a colour per path segment.
QByteArray EncodeIconSvg(const IndexedIcon& Icon);

// The same squares filled at Size pixels, smoothed where a square's edge falls inside a pixel;
// at 32 pixels it is the icon itself, at 64 and more each pixel an exact block.
QImage DrawIconAt(const IndexedIcon& Icon, int Size);

// The PNG bytes of Picture, with no time or text chunk, so that a redraw gives the same file.
QByteArray EncodePng(const QImage& Picture);

// Where the theme icons lie under the generator's output folder.
inline QString ThemeIconName(int Size) { return QStringLiteral("icons/quiz-%1.png").arg(Size); }
inline QString ScalableIconName() { return QStringLiteral("icons/quiz.svg"); }
