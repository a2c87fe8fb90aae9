#include "LayoutMeasurer.h"

#include "Win32Backend.h"

std::unique_ptr<ITextMeasurer> MakeLayoutMeasurer()
{
    return std::make_unique<Win32TextMeasurer>();
}
