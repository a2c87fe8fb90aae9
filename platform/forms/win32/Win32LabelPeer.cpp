#include "Win32LabelPeer.h"

#include "TLabel.h"
#include "Win32Graphics.h"

Win32LabelPeer::Win32LabelPeer(TLabel& Label)
    : m_Label(Label)
{
}

void Win32LabelPeer::Paint(HDC Context, const RECT& Box)
{
    if (!m_Label.Transparent()) {
        HBRUSH brush = CreateSolidBrush(ToColorRef(m_Label.Color()));
        FillRect(Context, &Box, brush);
        DeleteObject(brush);
    }
    const TextBlock& block = m_Label.TextLines();
    if (block.Lines.empty())
        return;
    const TFont& font = m_Label.Font();
    HGDIOBJ previous = SelectObject(Context, FontHandle(font));
    SetBkMode(Context, TRANSPARENT);
    SetTextColor(Context, ToColorRef(font.Color()));
    UINT format = DT_SINGLELINE | DT_EXPANDTABS | DT_TOP | DT_NOCLIP;
    switch (m_Label.Alignment()) {
    case taLeftJustify:
        format |= DT_LEFT;
        break;
    case taRightJustify:
        format |= DT_RIGHT;
        break;
    case taCenter:
        format |= DT_CENTER;
        break;
    }
    const bool accel = m_Label.ShowAccelChar();
    if (!accel)
        format |= DT_NOPREFIX;
    const int lineHeight = (block.LineHeight + SubPixels - 1) / SubPixels;
    for (const TextBlock::Line& line : block.Lines) {
        const int top = Box.top
            + (line.Top >= 0 ? (line.Top + SubPixels / 2) / SubPixels
                             : -((-line.Top + SubPixels / 2) / SubPixels));
        if (top >= Box.bottom || top + lineHeight <= Box.top || line.Text.Text.Empty())
            continue;
        RECT at { Box.left, top, Box.right, top + lineHeight };
        const std::wstring text
            = WideFromProgramText(accel ? WithAccelPrefixes(line.Text) : line.Text.Text);
        DrawTextW(Context, text.c_str(), static_cast<int>(text.size()), &at, format);
    }
    SelectObject(Context, previous);
}
