// Whatever the system's code page (1251, a Western 1252, or 65001 where a language has none of
// its own), the caption reads "Тест" and the strips and the question show the quiz's Cyrillic:
// each compared with the same text drawn by GDI here. CTest runs this once for each code page,
// under a locale that Wine maps to it, and names the code page in QUIZ_EXPECTED_ACP.
#include "AnswerLabels.h"
#include "Win32Graphics.h"
#include "Win32QuizWindow.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {
std::wstring Decoded(const std::string& Bytes, UINT CodePage)
{
    std::wstring wide(Bytes.size(), L'\0');
    const int length = MultiByteToWideChar(CodePage, 0, Bytes.data(),
        static_cast<int>(Bytes.size()), wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<size_t>(length));
    return wide;
}

// The label's one line as GDI draws Text in a font made from the label's, on its colour.
std::vector<COLORREF> Drawn(const TLabel& Label, const std::wstring& Text, UINT Alignment)
{
    const int width = Label.Width();
    const int height = Label.Height();
    BITMAPINFO info {};
    info.bmiHeader = { sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0 };
    void* bits = nullptr;
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previousBitmap = SelectObject(memory, bitmap);
    const TFont& font = Label.Font();
    HFONT handle
        = CreateFontW(font.Height(), 0, 0, 0, (font.Style() & fsBold) ? FW_BOLD : FW_NORMAL, FALSE,
            FALSE, FALSE, font.Charset(), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
            DEFAULT_PITCH | FF_DONTCARE, L"Times New Roman");
    HGDIOBJ previousFont = SelectObject(memory, handle);
    const auto colour = static_cast<COLORREF>(Label.Color() & 0xFFFFFF);
    HBRUSH brush = CreateSolidBrush(colour);
    RECT box { 0, 0, width, height };
    FillRect(memory, &box, brush);
    DeleteObject(brush);
    SetBkMode(memory, TRANSPARENT);
    SetTextColor(memory,
        (font.Color() & 0x80000000) ? GetSysColor(COLOR_WINDOWTEXT) : COLORREF(font.Color()));
    const TextBlock& block = Label.TextLines();
    const int top = (block.Lines.at(0).Top + SubPixels / 2) / SubPixels;
    RECT line { 0, top, width, top + (block.LineHeight + SubPixels - 1) / SubPixels };
    DrawTextW(memory, Text.c_str(), static_cast<int>(Text.size()), &line,
        DT_SINGLELINE | DT_EXPANDTABS | DT_TOP | DT_NOCLIP | Alignment);
    GdiFlush();
    std::vector<COLORREF> pixels(static_cast<size_t>(width * height));
    const auto* raw = static_cast<const uint32_t*>(bits);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = RGB((raw[i] >> 16) & 0xFF, (raw[i] >> 8) & 0xFF, raw[i] & 0xFF);
    SelectObject(memory, previousFont);
    DeleteObject(handle);
    SelectObject(memory, previousBitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return pixels;
}

std::vector<COLORREF> Shown(const Win32QuizWindow& Window, const TLabel& Label)
{
    const RECT box { Label.Left(), Label.Top(), Label.Left() + Label.Width(),
        Label.Top() + Label.Height() };
    const WindowPixels pixels = Window.Grab(box);
    std::vector<COLORREF> shown;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            shown.push_back(pixels.At(x, y));
    return shown;
}

TEST(CodePageTableTest, CaptionAndStripsAreCyrillicOnThisSystemsCodePage)
{
    const char* expected = std::getenv("QUIZ_EXPECTED_ACP");
    ASSERT_NE(expected, nullptr) << "run by CTest, which names the code page of the locale";
    ASSERT_EQ(GetACP(), static_cast<UINT>(std::atoi(expected))) << "the locale gave another page";
    Win32QuizWindow window(MarkedQuizLines({ 1 }));

    wchar_t caption[64] {};
    GetWindowTextW(window.Window(), caption, 64);
    EXPECT_EQ(std::wstring(caption), L"\u0422\u0435\u0441\u0442"); // Тест

    const TLabel& strip = *window.Form().AnswerLabel(1);
    const std::vector<COLORREF> stripShown = Shown(window, strip);
    EXPECT_EQ(stripShown, Drawn(strip, Decoded(strip.Caption().Bytes(), 1251), DT_LEFT));
    const TLabel& question = *window.Form().Label1;
    const std::vector<COLORREF> questionShown = Shown(window, question);
    EXPECT_EQ(questionShown, Drawn(question, Decoded(question.Caption().Bytes(), 1251), DT_CENTER));
    // Read in the system's own page, the same bytes would look otherwise.
    if (GetACP() != 1251) {
        EXPECT_NE(stripShown, Drawn(strip, Decoded(strip.Caption().Bytes(), GetACP()), DT_LEFT));
    }
}

// Every letter of each control's caption has a glyph in the font the backend draws it with: no
// boxes on the button or the credit line where the system's own character set has no Cyrillic.
TEST(CodePageTableTest, EveryCaptionHasItsGlyphsInTheFontItIsDrawnWith)
{
    Win32QuizWindow window(MarkedQuizLines({ 1 }));
    TForm1& form = window.Form();
    const std::vector<std::pair<const TFont*, ProgramText>> captions {
        { &form.Label1->Font(), form.Label1->Caption() },
        { &form.AnswerLabel(1)->Font(), form.AnswerLabel(1)->Caption() },
        { &form.BitBtn1->Font(), form.BitBtn1->Caption() },
        { &form.Label2->Font(), form.Label2->Caption() },
    };
    HDC context = CreateCompatibleDC(nullptr);
    for (const auto& [font, caption] : captions) {
        HGDIOBJ previous = SelectObject(context, FontHandle(*font));
        const std::wstring text = WideFromProgramText(caption);
        std::vector<WORD> glyphs(text.size());
        ASSERT_NE(GetGlyphIndicesW(context, text.c_str(), static_cast<int>(text.size()),
                      glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS),
            GDI_ERROR);
        for (size_t i = 0; i < text.size(); ++i)
            EXPECT_NE(glyphs[i], 0xFFFF)
                << font->Name() << ": character " << i << " of the caption";
        SelectObject(context, previous);
    }
    DeleteDC(context);
}
}
