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
// The classic frame's colours: highlight, light, shadow, dark shadow.
constexpr uint32_t Highlight = 0xFFFFFF;
constexpr uint32_t Light = 0xD4D0C8;
constexpr uint32_t Shadow = 0x808080;
constexpr uint32_t DarkShadow = 0x404040;
// Three pixels in, the focus mark clears the 25-pixel glyph of a 33-pixel button.
constexpr int FocusInset = 3;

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
}

void WebWindowlessPeer::Invalidate() { WebBackend().RepaintSoon(); }

void WebLabelPeer::Paint() const
{
    const TRect& box = m_Label.BoundsRect();
    if (!m_Label.Transparent())
        WebPage::FillRect(box.Left, box.Top, box.Width, box.Height, RgbOf(m_Label.Color()));
    const TextBlock& block = m_Label.TextLines();
    const TFont& font = m_Label.Font();
    const std::string css = CssFont(font);
    const uint32_t colour = RgbOf(font.Color());
    const int lineHeight = (block.LineHeight + SubPixels - 1) / SubPixels;
    ITextMeasurer& measurer = WebBackend().TextMeasurer();
    for (const TextBlock::Line& line : block.Lines) {
        const int top = box.Top + PixelsFromSubPixels(line.Top);
        if (line.Text.Text.empty() || top >= box.Top + box.Height || top + lineHeight <= box.Top)
            continue;
        int left = box.Left;
        if (m_Label.Alignment() == taCenter)
            left += (box.Width - line.Width) / 2;
        else if (m_Label.Alignment() == taRightJustify)
            left += box.Width - line.Width;
        WebPage::DrawText(Utf8FromProgramText(line.Text.Text), css, colour, left, top);
        // The underline of each character an "&" marks, a pixel below the baseline's cell.
        for (const size_t at : line.Text.Underlined) {
            const int from = measurer.TextWidth(font, line.Text.Text.substr(0, at));
            const int to = measurer.TextWidth(font, line.Text.Text.substr(0, at + 1));
            WebPage::FillRect(left + from, top + lineHeight - 2, to - from, 1, colour);
        }
    }
}

void WebImagePeer::Paint() const
{
    if (const WebBitmap* picture = WebBitmapOf(m_Image.Picture().Image()))
        WebPage::DrawPicture(picture->Id(), m_Image.Left(), m_Image.Top(), m_Image.Transparent());
}

WebFormPeer* WebBitBtnPeer::Form() const
{
    return m_Button.Owner() != nullptr ? static_cast<WebFormPeer*>(&m_Button.Owner()->FormPeer())
                                       : nullptr;
}

void WebBitBtnPeer::Invalidate() { WebBackend().RepaintSoon(); }

bool WebBitBtnPeer::Active() const { return m_Button.Visible() && m_Button.Enabled(); }

void WebBitBtnPeer::VisibleChanged()
{
    if (WebFormPeer* form = Form())
        form->ButtonChanged(m_Button);
    Invalidate();
}

void WebBitBtnPeer::EnabledChanged()
{
    if (!Active())
        m_Pushed = false;
    if (WebFormPeer* form = Form())
        form->ButtonChanged(m_Button);
    Invalidate();
}

void WebBitBtnPeer::SetPushed(bool Pushed)
{
    if (m_Pushed != Pushed) {
        m_Pushed = Pushed;
        Invalidate();
    }
}

void WebBitBtnPeer::Paint(bool Focused) const
{
    const TRect& box = m_Button.BoundsRect();
    WebPage::FillRect(box.Left, box.Top, box.Width, box.Height, RgbOf(clBtnFace));
    if (m_Pushed) {
        Frame(box, DarkShadow, DarkShadow);
        Frame(Inset(box, 1), Shadow, Shadow);
    } else {
        Frame(box, Highlight, DarkShadow);
        Frame(Inset(box, 1), Light, Shadow);
    }
    if (m_Button.Enabled()) {
        PaintFace(m_Pushed ? 1 : 0, nullptr);
    } else {
        PaintFace(1, &Highlight);
        PaintFace(0, &Shadow);
    }
    if (Focused)
        DottedFrame(Inset(box, FocusInset), 0x000000);
}

// Flat draws caption and glyph in one colour, for the embossed disabled look.
void WebBitBtnPeer::PaintFace(int Shift, const uint32_t* Flat) const
{
    const TRect& box = m_Button.BoundsRect();
    const TFont& font = m_Button.Font();
    ITextMeasurer& measurer = WebBackend().TextMeasurer();
    const std::string& caption = m_Button.Caption();
    const TSize text = caption.empty()
        ? TSize {}
        : TSize { measurer.TextWidth(font, caption),
              (measurer.LineHeight(font) + SubPixels - 1) / SubPixels };
    const WebBitmap* glyph = WebBitmapOf(m_Button.Glyph().Image());
    const TSize glyphSize = glyph != nullptr ? TSize { glyph->Width(), glyph->Height() } : TSize {};
    const ButtonFace face = LayOutButtonFace({ box.Width, box.Height }, text, glyphSize,
        m_Button.Layout(), m_Button.Spacing(), m_Button.Margin());
    if (!caption.empty())
        WebPage::DrawText(Utf8FromProgramText(caption), CssFont(font),
            Flat != nullptr ? *Flat : RgbOf(font.Color()), box.Left + face.Text.Left + Shift,
            box.Top + face.Text.Top + Shift);
    if (glyph == nullptr)
        return;
    const int x = box.Left + face.Glyph.Left + Shift;
    const int y = box.Top + face.Glyph.Top + Shift;
    if (Flat != nullptr)
        WebPage::DrawPictureShape(glyph->Id(), x, y, *Flat);
    else
        WebPage::DrawPicture(glyph->Id(), x, y, true);
}
