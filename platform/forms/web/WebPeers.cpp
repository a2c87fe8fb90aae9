#include "WebPeers.h"

#include "TBitBtn.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"
#include "WebBackend.h"
#include "WebBitmap.h"
#include "WebFormPeer.h"
#include "WebPage.h"
#include "WebText.h"

namespace {
// The classic push button's frame: highlight, light, shadow, dark shadow.
constexpr uint32_t Highlight = 0xFFFFFF;
constexpr uint32_t Light = 0xD4D0C8;
constexpr uint32_t Shadow = 0x808080;
constexpr uint32_t DarkShadow = 0x404040;

int PixelsFromSubPixels(int Value)
{
    return Value >= 0 ? (Value + SubPixels / 2) / SubPixels
                      : -((-Value + SubPixels / 2) / SubPixels);
}

// A one-pixel frame: top and left in one colour, bottom and right in the other.
void Frame(const TRect& Box, uint32_t TopLeft, uint32_t BottomRight)
{
    WebPage::FillRect(Box.Left, Box.Top, Box.Width, 1, TopLeft);
    WebPage::FillRect(Box.Left, Box.Top, 1, Box.Height, TopLeft);
    WebPage::FillRect(Box.Left, Box.Top + Box.Height - 1, Box.Width, 1, BottomRight);
    WebPage::FillRect(Box.Left + Box.Width - 1, Box.Top, 1, Box.Height, BottomRight);
}

TRect Inset(const TRect& Box, int By)
{
    return { Box.Left + By, Box.Top + By, Box.Width - 2 * By, Box.Height - 2 * By };
}

// Every other pixel of the box's edge, as the classic focus mark.
void DottedFrame(const TRect& Box, uint32_t Rgb)
{
    for (int x = Box.Left; x < Box.Left + Box.Width; x += 2) {
        WebPage::FillRect(x, Box.Top, 1, 1, Rgb);
        WebPage::FillRect(x, Box.Top + Box.Height - 1, 1, 1, Rgb);
    }
    for (int y = Box.Top; y < Box.Top + Box.Height; y += 2) {
        WebPage::FillRect(Box.Left, y, 1, 1, Rgb);
        WebPage::FillRect(Box.Left + Box.Width - 1, y, 1, 1, Rgb);
    }
}

// Text at Left, Top in Font, with the characters its "&" prefixes mark underlined.
void DrawLine(const TextLine& Line, const TFont& Font, uint32_t Rgb, int Left, int Top, int Height)
{
    WebPage::DrawText(Utf8FromProgramText(Line.Text), CssFont(Font), Rgb, Left, Top);
    ITextMeasurer& measurer = WebBackend().TextMeasurer();
    for (const size_t at : Line.Underlined) {
        const int from = measurer.TextWidth(Font, ProgramText(Line.Text.Bytes().substr(0, at)));
        const int to = measurer.TextWidth(Font, ProgramText(Line.Text.Bytes().substr(0, at + 1)));
        WebPage::FillRect(Left + from, Top + Height - 2, to - from, 1, Rgb);
    }
}

void DrawPicture(const TBitmap& Picture, int X, int Y, bool SeeThrough)
{
    if (const WebBitmap* picture = WebBitmapOf(Picture.Image()))
        WebPage::DrawPicture(picture->Id(), X, Y,
            SeeThrough ? static_cast<int>(RgbOf(Picture.SeeThroughColor())) : -1);
}
}

void WebLabelPeer::Paint(const TRect& Box) const
{
    if (!m_Label.Transparent())
        WebPage::FillRect(Box.Left, Box.Top, Box.Width, Box.Height, RgbOf(m_Label.Color()));
    const TextBlock& block = m_Label.TextLines();
    const TFont& font = m_Label.Font();
    const uint32_t colour = RgbOf(font.Color());
    const int lineHeight = (block.LineHeight + SubPixels - 1) / SubPixels;
    for (const TextBlock::Line& line : block.Lines) {
        const int top = Box.Top + PixelsFromSubPixels(line.Top);
        if (line.Text.Text.Empty() || top >= Box.Top + Box.Height || top + lineHeight <= Box.Top)
            continue;
        int left = Box.Left;
        if (m_Label.Alignment() == taCenter)
            left += (Box.Width - line.Width) / 2;
        else if (m_Label.Alignment() == taRightJustify)
            left += Box.Width - line.Width;
        DrawLine(line.Text, font, colour, left, top, lineHeight);
    }
}

void WebImagePeer::Paint(const TRect& Box) const
{
    DrawPicture(m_Image.Picture(), Box.Left, Box.Top, m_Image.Transparent());
}

WebFormPeer* WebBitBtnPeer::Form() const
{
    return m_Button.Parent() != nullptr ? static_cast<WebFormPeer*>(&m_Button.Parent()->FormPeer())
                                        : nullptr;
}

void WebBitBtnPeer::Invalidate() { WebBackend().RepaintSoon(); }

bool WebBitBtnPeer::Active() const { return m_Button.Visible() && m_Button.Enabled(); }

void WebBitBtnPeer::VisibleChanged()
{
    if (!Active())
        m_Pushed = false;
    if (WebFormPeer* form = Form())
        form->ButtonChanged(*this);
    Invalidate();
}

void WebBitBtnPeer::EnabledChanged() { VisibleChanged(); }

void WebBitBtnPeer::TakeFocus()
{
    if (WebFormPeer* form = Form())
        form->Focus(this);
}

void WebBitBtnPeer::SetPushed(bool Pushed)
{
    if (m_Pushed != Pushed) {
        m_Pushed = Pushed;
        Invalidate();
    }
}

void WebBitBtnPeer::Paint(const TRect& Box) const
{
    WebPage::FillRect(Box.Left, Box.Top, Box.Width, Box.Height, RgbOf(clBtnFace));
    if (m_Pushed) {
        Frame(Box, DarkShadow, DarkShadow);
        Frame(Inset(Box, 1), Shadow, Shadow);
    } else {
        Frame(Box, Highlight, DarkShadow);
        Frame(Inset(Box, 1), Light, Shadow);
    }
    const ButtonFace face = m_Button.Face(WebBackend().TextMeasurer());
    const TextLine caption = m_Button.ShownCaption();
    const TFont& font = m_Button.Font();
    for (const ButtonFacePass& pass : ButtonFacePasses(m_Button.Enabled(), m_Pushed)) {
        const int x = Box.Left + pass.Shift;
        const int y = Box.Top + pass.Shift;
        const uint32_t colour = RgbOf(pass.Flat ? pass.FlatColor : font.Color());
        if (!caption.Text.Empty())
            DrawLine(
                caption, font, colour, x + face.Text.Left, y + face.Text.Top, face.Text.Height);
        const TBitmap& glyph = m_Button.Glyph();
        const WebBitmap* picture = WebBitmapOf(glyph.Image());
        if (picture == nullptr)
            continue;
        if (pass.Flat)
            WebPage::DrawPictureShape(picture->Id(), x + face.Glyph.Left, y + face.Glyph.Top,
                static_cast<int>(RgbOf(glyph.SeeThroughColor())), colour);
        else
            DrawPicture(glyph, x + face.Glyph.Left, y + face.Glyph.Top, true);
    }
    const WebFormPeer* form = Form();
    if (form != nullptr && form->Focused() == this)
        DottedFrame(Inset(Box, ButtonFocusInset), 0x000000);
}
