#include "AxesIcon.h"

namespace {

constexpr int AxisFirst = 14; // the axes take rows and columns 14 to 16
constexpr int AxisLast = 16;
constexpr int ArmLength = 5; // kept short so the two arrowheads stay clear of each other

void Paint(IndexedIcon& Icon, int X, int Y)
{
    if (X < 0 || Y < 0 || X >= IndexedIcon::Size || Y >= IndexedIcon::Size)
        return;
    const auto I = static_cast<std::size_t>(IndexedIcon::At(X, Y));
    Icon.Colour[I] = PaletteMagenta;
    Icon.Transparent[I] = false;
}

} // namespace

IndexedIcon DrawAxesIcon()
{
    IndexedIcon Icon;
    Icon.Colour.fill(PaletteBlack);
    Icon.Transparent.fill(true);

    for (int Along = 0; Along < IndexedIcon::Size; ++Along) {
        for (int Across = AxisFirst; Across <= AxisLast; ++Across) {
            Paint(Icon, Across, Along); // vertical
            Paint(Icon, Along, Across); // horizontal
        }
    }

    // Each arm is a diagonal two pixels thick along the axis, leaving the inside of the V open.
    const int Tip = IndexedIcon::Size - 1;
    for (int Step = 1; Step <= ArmLength; ++Step) {
        for (int Thickness = 0; Thickness <= 1; ++Thickness) {
            const int Along = Step + Thickness;
            Paint(Icon, AxisFirst - Step, Along); // the top arrowhead
            Paint(Icon, AxisLast + Step, Along);
            Paint(Icon, Tip - Along, AxisFirst - Step); // the right arrowhead
            Paint(Icon, Tip - Along, AxisLast + Step);
        }
    }
    return Icon;
}
