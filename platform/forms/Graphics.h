#pragma once

#include <cstdint>

class QColor;
class QIcon;
class QImage;
class QString;

// A colour as 0x00BBGGRR, or a system colour: 0x80000000 with the index of the system's colour.
using TColor = uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clTeal = 0x808000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clMoneyGreen = 0xC0DCC0;

constexpr TColor clSystemColor = 0x80000000;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor clInfoBk = clSystemColor | 24;

// The colour as Qt draws it; system colours come from the application's palette.
QColor ColorToQColor(TColor Color);

// The picture in the image file Name (":/..." for a resource): the formats the program writes
// its own pictures in are read without Qt's image plugins, any other by the handler its suffix
// names; null when it cannot be read.
QImage ReadPicture(const QString& Name);

// The icon in the file Name, read as ReadPicture reads it; an icon file of another kind goes to
// Qt whole, with every size it holds.
QIcon ReadIcon(const QString& Name);
