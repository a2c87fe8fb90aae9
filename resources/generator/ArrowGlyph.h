#pragma once

#include <QImage>

// The glyph of the confirm button: a green arrow pointing right with a black shadow on a light
// grey ground, 34 x 25 pixels. Drawn pixel by pixel in exactly three colours, so the grey can be
// keyed out as transparent without any fringe.
QImage DrawArrowGlyph();
