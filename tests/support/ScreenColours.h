#pragma once

#include <QColor>

// The window's colours as a grab of the screen shows them.
namespace ScreenColours {
inline const QColor SkyBlue(166, 202, 240);
inline const QColor MoneyGreen(192, 220, 192);
inline const QColor Yellow(255, 255, 0);
inline const QColor Teal(0, 128, 128);
}
