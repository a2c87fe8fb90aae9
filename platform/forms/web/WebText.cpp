#include "WebText.h"

#include "WebPage.h"

#include <cmath>

namespace {
std::string FallbackFaces(const std::string& Face)
{
    if (Face == "Times New Roman")
        return "\"Times New Roman\", \"Liberation Serif\", Tinos, serif";
    if (Face == "Calibri")
        return "Calibri, Carlito, sans-serif";
    if (Face == "MS Sans Serif")
        return "\"MS Sans Serif\", \"Microsoft Sans Serif\", \"DejaVu Sans\", Verdana, sans-serif";
    return "\"" + Face + "\", sans-serif";
}
}

std::string CssFont(const TFont& Font)
{
    // A negative height is the characters' own height, which is what CSS sizes; a positive one
    // includes the internal leading, about a fifth of it in these faces.
    const int height = Font.Height();
    const int pixels = height < 0 ? -height : std::max(1, height * 4 / 5);
    std::string css;
    if ((Font.Style() & fsItalic) != 0)
        css += "italic ";
    if ((Font.Style() & fsBold) != 0)
        css += "bold ";
    return css + std::to_string(pixels) + "px " + FallbackFaces(Font.Name());
}

uint32_t RgbOf(TColor Color)
{
    if ((Color & clSystemColor) != 0) {
        switch (Color) {
        case clWindowText:
            return 0x000000;
        case clBtnShadow:
            return 0x808080;
        case clBtnHighlight:
            return 0xFFFFFF;
        case clInfoBk:
            return 0xFFFFE1;
        case clBtnFace:
        default:
            return 0xD4D0C8;
        }
    }
    return ((Color & 0xFF) << 16) | (Color & 0xFF00) | ((Color >> 16) & 0xFF);
}

int WebTextMeasurer::TextWidth(const TFont& Font, const ProgramText& Text)
{
    if (Text.Empty())
        return 0;
    return static_cast<int>(
        std::lround(WebPage::TextWidth(CssFont(Font), Utf8FromProgramText(Text))));
}

int WebTextMeasurer::LineHeight(const TFont& Font)
{
    return static_cast<int>(std::lround(WebPage::LineHeight(CssFont(Font)) * SubPixels));
}

int WebTextMeasurer::LineSpacing(const TFont& Font) { return LineHeight(Font); }
