#pragma once

#include "TextLayout.h"

#include "Win32Api.h"
#include <string>

// Text measured in a memory context with the fonts the peers draw with, as DrawTextW lays it out.
class Win32TextMeasurer final : public ITextMeasurer {
public:
    Win32TextMeasurer();
    ~Win32TextMeasurer() override;
    Win32TextMeasurer(const Win32TextMeasurer&) = delete;
    Win32TextMeasurer& operator=(const Win32TextMeasurer&) = delete;

    int TextWidth(const TFont& Font, const ProgramText& Text) override;
    int LineHeight(const TFont& Font) override;
    int LineSpacing(const TFont& Font) override;

private:
    HDC m_Context;
};
