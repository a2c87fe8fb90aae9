#pragma once

#include <cstdint>
#include <vector>

class TForm;

// A picture of a form's client area, 0x00RRGGBB, row by row from the top.
struct Win32Picture {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;
};

// The client area as the window paints it, drawn into a memory bitmap by the window's own
// painting code, whether the window is shown or not: nothing reaches the screen.
Win32Picture Win32PictureOf(const TForm& Form);
