#pragma once

// The Windows headers for the backend. The toolkit's own character-set constants come first: the
// Windows headers then define the same names as macros of the same values. The Windows macro
// LoadBitmap would rename the backend's LoadBitmap.
#include "FontCharset.h"

#include <windows.h>

#undef LoadBitmap
