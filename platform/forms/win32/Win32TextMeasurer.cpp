/*
 * Measures text by selecting the font into a memory context kept for the object's lifetime, asking
 * GDI, and putting the earlier font back. The two measuring methods share that context, so calls
 * must not overlap.
 */
#include "Win32TextMeasurer.h"

#include "Win32Graphics.h"

Win32TextMeasurer::Win32TextMeasurer()
    : m_Context(CreateCompatibleDC(nullptr))
{
}

Win32TextMeasurer::~Win32TextMeasurer() { DeleteDC(m_Context); }

int Win32TextMeasurer::TextWidth(const TFont& Font, const ProgramText& Text)
{
    const std::wstring wide = WideFromProgramText(Text);
    if (wide.empty())
        return 0;
    HGDIOBJ previous = SelectObject(m_Context, FontHandle(Font));
    RECT box { 0, 0, 0, 0 };
    // DT_CALCRECT only widens the box and draws nothing; DT_NOPREFIX makes an ampersand count as a
    // character of its own.
    DrawTextW(m_Context, wide.c_str(), static_cast<int>(wide.size()), &box,
        DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(m_Context, previous);
    return box.right - box.left;
}

int Win32TextMeasurer::LineHeight(const TFont& Font)
{
    HGDIOBJ previous = SelectObject(m_Context, FontHandle(Font));
    TEXTMETRICW metrics {};
    GetTextMetricsW(m_Context, &metrics);
    SelectObject(m_Context, previous);
    return static_cast<int>(metrics.tmHeight) * SubPixels;
}

// DrawText steps from line to line by the font's height, without the external leading.
int Win32TextMeasurer::LineSpacing(const TFont& Font) { return LineHeight(Font); }
