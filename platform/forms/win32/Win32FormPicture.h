#pragma once

#include "Graphics.h"

class TForm;

// A picture of a form's client area, 0x00RRGGBB, row by row from the top.
using Win32Picture = TPixelBuffer;

// The client area as the window paints it (IFormPeer::Render): drawn into a memory bitmap by the
// window's own painting code, whether the window is shown or not; nothing reaches the screen.
Win32Picture Win32PictureOf(const TForm& Form);
