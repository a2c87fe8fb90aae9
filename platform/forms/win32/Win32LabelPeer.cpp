#include "Win32LabelPeer.h"

#include "TLabel.h"
#include "Win32Graphics.h"

namespace {
// The line as DrawText shows it with prefixes: each underlined character behind an "&", each shown
// "&" doubled.
std::string PrefixedText(const TextLine& Line)
{
    std::string marked;
    marked.reserve(Line.Text.size() + Line.Underlined.size() + 8);
    size_t next = 0;
    for (size_t i = 0; i < Line.Text.size(); ++i) {
        if (next < Line.Underlined.size() && Line.Underlined[next] == i) {
            marked += '&';
            ++next;
        } else if (Line.Text[i] == '&') {
            marked += '&';
        }
        marked += Line.Text[i];
    }
    return marked;
}
}

Win32LabelPeer::Win32LabelPeer(TLabel& Label)
    : Win32WindowlessPeer(Label)
    , m_Label(Label)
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
        if (top >= Box.bottom || top + lineHeight <= Box.top || line.Text.Text.empty())
            continue;
        RECT at { Box.left, top, Box.right, top + lineHeight };
        const std::wstring text
            = WideFromCharset(accel ? PrefixedText(line.Text) : line.Text.Text, font.Charset());
        DrawTextW(Context, text.c_str(), static_cast<int>(text.size()), &at, format);
    }
    SelectObject(Context, previous);
}
