#pragma once

#include "Graphics.h"

#include <array>
#include <cstdint>

// The one mark of the teacher's preview, on quizpack's pages and in the editor alike: a dark red
// arrow in the margin left of the window's picture, pointing at the middle of the right answer's
// strip, so that no pixel of the window itself is changed.
namespace PreviewMark {

// The preview pages' dark red.
constexpr TColor Color = 0x0000C8;

// The arrow's corners, its tip first, for strip Index (1 to 4) of a window picture whose top left
// corner is at Left, Top and which is shown at Scale percent.
std::array<TPoint, 3> Corners(int32_t Index, int Left, int Top, int Scale = 100);

}
