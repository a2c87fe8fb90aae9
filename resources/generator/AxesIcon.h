#pragma once

#include "IndexedIcon.h"

// The application icon: magenta coordinate axes, three pixels thick and crossing in the middle,
// each with an open arrowhead (a "V" of two strokes) at its positive end, on a transparent ground.
IndexedIcon DrawAxesIcon();
