// The result screen on the Win32 backend (which face shows for which grade is a shared
// scenario): the face drawn with its see-through background, and its hint shown under a resting
// pointer and gone again.
#include "PictureDecoder.h"
#include "RowName.h"
#include "Win32DrivenStudentWindow.h"
#include "Win32QuizWindow.h"
#include "Win32TestText.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <span>

namespace {
constexpr int MouthX = 234;
// The middle of the mouth, down from the picture's top: a smile sags, a frown bulges up.
constexpr int SmileY = 345;
constexpr int StraightY = 325;
constexpr int FrownY = 304;

bool DarkAround(const WindowPixels& Pixels, int X, int Y)
{
    for (int dy = -3; dy <= 3; ++dy) {
        const COLORREF pixel = Pixels.At(X, Y + dy);
        if (GetRValue(pixel) < 80 && GetGValue(pixel) < 80 && GetBValue(pixel) < 80)
            return true;
    }
    return false;
}

// Where each face's mouth is dark, down from the picture's top.
constexpr int MouthYs[] = { SmileY, StraightY, FrownY };

class ResultScreenTest : public testing::TestWithParam<StudentWindowScenarios::Grade> { };

// The window at the end of the shared scenario of a pass to Row's grade.
std::unique_ptr<Win32DrivenStudentWindow> AfterAPass(const StudentWindowScenarios::Grade& Row)
{
    auto window = std::make_unique<Win32DrivenStudentWindow>(
        StudentWindowScenarios::Start::Quiz, std::vector<int>(8, 2));
    StudentWindowScenarios::ExpectTheScenario(*window, StudentWindowScenarios::ToTheResult(Row));
    return window;
}

// The face as the toolkit's own decoder reads it from the program's resources.
std::optional<DecodedPicture> FacePicture(int Shown)
{
    const wchar_t* names[] = { L"IMAGE1", L"IMAGE2", L"IMAGE3" };
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, names[Shown - 1], MAKEINTRESOURCEW(10)); // RT_RCDATA
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr)
        return std::nullopt;
    return DecodeOwnPicture(
        std::span(static_cast<const std::byte*>(bytes), SizeofResource(module, found)));
}

TEST_P(ResultScreenTest, FaceOfTheGradeWithItsHint)
{
    const std::unique_ptr<Win32DrivenStudentWindow> passed = AfterAPass(GetParam());
    Win32QuizWindow& window = passed->Window();
    TImage* images[] = { window.Form().Image1, window.Form().Image2, window.Form().Image3 };
    EXPECT_FALSE(IsWindowVisible(window.Button()));
    const TImage& shown = *images[GetParam().Face - 1];

    const WindowPixels screen = window.Grab({ 0, 0, 688, 446 });
    const int left = shown.Left();
    const int top = shown.Top();
    EXPECT_EQ(screen.At(left + 240, top + 100), RGB(255, 255, 0)) << "the head";
    EXPECT_EQ(screen.At(left + 2, top + 2), GetSysColor(COLOR_BTNFACE)) << "see-through corner";
    EXPECT_EQ(screen.At(left + 478, top + 200), GetSysColor(COLOR_BTNFACE)) << "right margin";
    for (int mouth : { SmileY, StraightY, FrownY })
        EXPECT_EQ(
            DarkAround(screen, left + MouthX, top + mouth), mouth == MouthYs[GetParam().Face - 1])
            << "mouth at " << mouth;

    window.MoveTo({ left + 200, top + 200 });
    HWND hint = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        hint = FindWindowW(L"QuizHint", nullptr);
        return hint != nullptr && IsWindowVisible(hint);
    })) << "the hint shows under the resting pointer";
    EXPECT_EQ(WindowText(hint), GetParam().Hint);
    EXPECT_EQ(GetPixel(GetDC(hint), 3, 3), GetSysColor(COLOR_INFOBK));
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(hint); })) << "and goes by itself";

    window.MoveTo(Win32QuizWindow::OnSurface());
    window.MoveTo({ left + 210, top + 210 });
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(hint) != FALSE; }))
        << "a new visit shows it again";
    window.MoveTo(Win32QuizWindow::OnSurface());
    EXPECT_FALSE(IsWindowVisible(hint)) << "leaving the picture takes it at once";
}

// Whether a control shown beside Picture (the credit line) lies over the form's point X, Y.
bool Covered(const TForm& Form, const TControl& Picture, int X, int Y)
{
    for (const TControl* control : Form.Controls()) {
        if (control != &Picture && control->Visible() && control->BoundsRect().Contains(X, Y))
            return true;
    }
    return false;
}

// Pixel for pixel the picture, where no other control lies over it, its see-through colour (the
// bottom-left pixel's) showing the form.
TEST_P(ResultScreenTest, EveryPixelOfTheFaceIsThePictures)
{
    const std::unique_ptr<Win32DrivenStudentWindow> passed = AfterAPass(GetParam());
    Win32QuizWindow* window = &passed->Window();
    const std::optional<DecodedPicture> picture = FacePicture(GetParam().Face);
    ASSERT_TRUE(picture);
    TImage* images[] = { window->Form().Image1, window->Form().Image2, window->Form().Image3 };
    const TImage& shown = *images[GetParam().Face - 1];
    const int width = picture->Width;
    const int height = picture->Height;
    const WindowPixels screen
        = window->Grab({ shown.Left(), shown.Top(), shown.Left() + width, shown.Top() + height });
    const uint32_t seeThrough = picture->Pixels[static_cast<size_t>((height - 1) * width)];
    int differing = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = picture->Pixels[static_cast<size_t>(y * width + x)];
            const COLORREF expected = pixel == seeThrough
                ? GetSysColor(COLOR_BTNFACE)
                : RGB(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF);
            const int formX = shown.Left() + x;
            const int formY = shown.Top() + y;
            if (!Covered(window->Form(), shown, formX, formY))
                differing += screen.At(formX, formY) != expected ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0) << "of " << width * height << " pixels";
}

INSTANTIATE_TEST_SUITE_P(
    Grades, ResultScreenTest, testing::ValuesIn(StudentWindowScenarios::Grades()), RowName());
}
