// A form's picture through its peer (IFormPeer::Render): the client area as the window paints it,
// shown or not, pixel for pixel what the screen shows once it is shown.
#include "HostForm.h"
#include "QtGraphics.h"
#include "RowName.h"
#include "TImage.h"
#include "TMainMenu.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace {
constexpr TColor HostColor = 0x3264C8; // 0x00BBGGRR
constexpr uint32_t HostPixel = 0xC86432; // the same as 0x00RRGGBB
constexpr uint32_t BlockPixel = 0xFF0000;

// A 20 x 12 picture on a grey see-through background with a red block at 5..9, 3..6.
QImage Picture()
{
    QImage picture(20, 12, QImage::Format_RGB32);
    picture.fill(QColor(212, 208, 200));
    for (int y = 3; y <= 6; ++y) {
        for (int x = 5; x <= 9; ++x)
            picture.setPixelColor(x, y, QColor(255, 0, 0));
    }
    return picture;
}

class FormRender : public ::testing::Test {
protected:
    FormRender()
        : m_Host(120, 80, HostColor)
    {
        m_Image = new TImage(&m_Host);
        SetParent(*m_Image, m_Host);
        m_Image->SetBounds(10, 10, 40, 30);
        m_Image->SetPicture(BitmapFromQImage(Picture()));
        m_Image->SetTransparent(true);
    }

    HostForm m_Host;
    TImage* m_Image = nullptr;
};

TEST_F(FormRender, DrawsAHiddenFormsClientArea)
{
    const TPixelBuffer picture = m_Host.FormPeer().Render();
    ASSERT_EQ(picture.Width, 120);
    ASSERT_EQ(picture.Height, 80);
    ASSERT_EQ(picture.Pixels.size(), 120u * 80u);
    EXPECT_EQ(picture.At(0, 0), HostPixel);
    EXPECT_EQ(picture.At(10 + 5, 10 + 3), BlockPixel);
    EXPECT_EQ(picture.At(10 + 9, 10 + 6), BlockPixel);
    // The picture's see-through background shows the form.
    EXPECT_EQ(picture.At(10 + 1, 10 + 1), HostPixel);
}

TEST_F(FormRender, IsWhatTheShownWindowShows)
{
    m_Host.ShowAndWait();
    const TPixelBuffer picture = m_Host.FormPeer().Render();
    const QImage shown = m_Host.Window().grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.Width, shown.width());
    ASSERT_EQ(picture.Height, shown.height());
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            ASSERT_EQ(picture.At(x, y), shown.pixel(x, y) & 0xFFFFFFu) << x << ", " << y;
    }
}

// A menu bar takes the top of the window, outside the client area: the window grows by it, and
// the client area keeps its size, its picture and its pointer's coordinates.
TEST_F(FormRender, AMenuBarGoesAboveTheClientAreaWhichStaysAsItWas)
{
    const TPixelBuffer before = m_Host.FormPeer().Render();
    auto menu = std::make_unique<TMainMenu>();
    menu->Add(std::make_unique<TMenuItem>("&Файл"));
    m_Host.SetMenu(std::move(menu));
    int movedX = -1;
    int movedY = -1;
    m_Host.OnMouseMove = [&movedX, &movedY](TObject*, TShiftState, int X, int Y) {
        movedX = X;
        movedY = Y;
    };
    m_Host.ShowAndWait();
    const int top = QtWindowBox(*m_Image).top() - m_Image->Top();
    ASSERT_GT(top, 0);
    EXPECT_EQ(m_Host.Window().size(), QSize(120, 80 + top));
    const TPixelBuffer after = m_Host.FormPeer().Render();
    ASSERT_EQ(after.Width, 120);
    ASSERT_EQ(after.Height, 80);
    EXPECT_EQ(after.Pixels, before.Pixels);
    const QImage shown = m_Host.Window()
                             .grab(QRect(0, top, 120, 80))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            ASSERT_EQ(after.At(x, y), shown.pixel(x, y) & 0xFFFFFFu) << x << ", " << y;
    }
    QTest::mouseMove(&m_Host.Window(), QPoint(100, top + 60));
    EXPECT_TRUE(QTest::qWaitFor([&movedX] { return movedX >= 0; }));
    EXPECT_EQ(movedX, 100);
    EXPECT_EQ(movedY, 60);
}

// Drawn again into the memory of an earlier picture, of the form's size or another: Render's
// picture, pixel for pixel, whatever the earlier one held (the top byte is not shown).
struct EarlierPicture {
    const char* Name;
    int Width;
    int Height;
};

void PrintTo(const EarlierPicture& Row, std::ostream* Out) { *Out << Row.Name; }

class FormRenderInto : public FormRender, public ::testing::WithParamInterface<EarlierPicture> { };

TEST_P(FormRenderInto, GivesRendersPictureOverAnEarlierOne)
{
    TPixelBuffer picture;
    picture.Width = GetParam().Width;
    picture.Height = GetParam().Height;
    picture.Pixels.assign(static_cast<size_t>(picture.Width * picture.Height), 0xFF123456u);
    m_Host.FormPeer().RenderInto(picture);
    const TPixelBuffer rendered = m_Host.FormPeer().Render();
    ASSERT_EQ(picture.Width, rendered.Width);
    ASSERT_EQ(picture.Height, rendered.Height);
    ASSERT_EQ(picture.Pixels.size(), rendered.Pixels.size());
    for (size_t at = 0; at < rendered.Pixels.size(); ++at)
        ASSERT_EQ(picture.Pixels[at] & 0xFFFFFFu, rendered.Pixels[at]) << "pixel " << at;
}

INSTANTIATE_TEST_SUITE_P(Earlier, FormRenderInto,
    ::testing::Values(EarlierPicture { "None", 0, 0 }, EarlierPicture { "SameSize", 120, 80 },
        EarlierPicture { "Smaller", 30, 20 }, EarlierPicture { "Larger", 300, 200 }),
    RowName());

// Drawn again only where the form changed, over its earlier picture: Render's picture of the form
// as it is now; a picture of another size is drawn whole.
struct ChangedArea {
    const char* Name;
    int PictureWidth; // the earlier picture's width; 120 is the form's
};

void PrintTo(const ChangedArea& Row, std::ostream* Out) { *Out << Row.Name; }

class FormRenderAreas : public FormRender, public ::testing::WithParamInterface<ChangedArea> { };

TEST_P(FormRenderAreas, GivesRendersPictureOfTheChangedForm)
{
    TPixelBuffer picture;
    m_Host.FormPeer().RenderInto(picture);
    picture.Width = GetParam().PictureWidth;
    picture.Pixels.resize(static_cast<size_t>(picture.Width * picture.Height));
    const TRect before = m_Image->BoundsRect();
    m_Image->SetBounds(60, 40, 40, 30);
    m_Host.FormPeer().RenderAreasInto(picture, { before, m_Image->BoundsRect() });
    const TPixelBuffer rendered = m_Host.FormPeer().Render();
    ASSERT_EQ(picture.Width, rendered.Width);
    ASSERT_EQ(picture.Pixels.size(), rendered.Pixels.size());
    for (size_t at = 0; at < rendered.Pixels.size(); ++at)
        ASSERT_EQ(picture.Pixels[at] & 0xFFFFFFu, rendered.Pixels[at]) << "pixel " << at;
}

INSTANTIATE_TEST_SUITE_P(Pictures, FormRenderAreas,
    ::testing::Values(ChangedArea { "TheFormsSize", 120 }, ChangedArea { "Narrower", 100 }),
    RowName());
}
