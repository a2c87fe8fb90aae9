// What a picture control shows: its bitmap unscaled at the top-left corner, the bottom-left
// colour see-through, and its hint once the pointer has rested on it.
#include "HostForm.h"
#include "QuizWindow.h"
#include "TImage.h"

#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <gtest/gtest.h>

namespace {
const QColor HostColour(200, 100, 50);
constexpr TColor HostColor = 0x3264C8; // HostColour as 0x00BBGGRR
const QColor Background(212, 208, 200);
const QColor Marker(0, 0, 255);
const QColor Block(255, 0, 0);
const QColor NearBackground(213, 208, 200);
const QPoint ImageAt(10, 10);

// A 20 x 12 picture on its background colour, with a blue corner pixel, a red block and one
// pixel a shade off the background.
QImage Picture()
{
    QImage picture(20, 12, QImage::Format_RGB32);
    picture.fill(Background);
    picture.setPixelColor(0, 0, Marker);
    for (int y = 3; y <= 6; ++y) {
        for (int x = 5; x <= 9; ++x)
            picture.setPixelColor(x, y, Block);
    }
    picture.setPixelColor(15, 5, NearBackground);
    return picture;
}

class ImageHost {
public:
    explicit ImageHost(bool Transparent)
        : m_Host(120, 80, HostColor)
    {
        Image = new TImage(&m_Host);
        SetParent(*Image, m_Host);
        Image->SetBounds(ImageAt.x(), ImageAt.y(), 40, 30);
        Image->SetPicture(BitmapFromQImage(Picture()));
        Image->SetTransparent(Transparent);
        m_Host.ShowAndWait();
    }

    QColor At(int X, int Y)
    {
        return m_Host.Window().grab().toImage().pixelColor(ImageAt + QPoint(X, Y));
    }
    QWindow* Window() const { return m_Host.Window().windowHandle(); }

    TImage* Image;

private:
    HostForm m_Host;
};

TEST(ImageLook, TransparentPictureLeavesItsBottomLeftColourUndrawn)
{
    ImageHost host(true);
    EXPECT_EQ(host.At(1, 1), HostColour);
    EXPECT_EQ(host.At(0, 11), HostColour);
    EXPECT_EQ(host.At(19, 11), HostColour);
    EXPECT_EQ(host.At(7, 4), Block);
    EXPECT_EQ(host.At(15, 5), NearBackground);
    EXPECT_EQ(host.At(0, 0), Marker);
}

TEST(ImageLook, OpaquePictureShowsItsBackground)
{
    ImageHost host(false);
    EXPECT_EQ(host.At(1, 1), Background);
    EXPECT_EQ(host.At(19, 11), Background);
}

TEST(ImageLook, PictureIsDrawnUnscaledAtTheTopLeftCorner)
{
    ImageHost host(false);
    EXPECT_EQ(host.At(0, 0), Marker);
    EXPECT_EQ(host.At(5, 3), Block);
    EXPECT_EQ(host.At(9, 6), Block);
    EXPECT_EQ(host.At(10, 7), Background);
    // The control's rectangle beyond the picture shows what lies behind it.
    EXPECT_EQ(host.At(20, 5), HostColour);
    EXPECT_EQ(host.At(5, 12), HostColour);
    EXPECT_EQ(host.At(39, 29), HostColour);
}

void HideAnyHint()
{
    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

TEST(ImageHint, ShowsTheHintTextAfterThePointerHasRestedAndGoesWhenItLeaves)
{
    HideAnyHint();
    ImageHost host(true);
    host.Image->SetHint(ProgramText("\xCF\xEE\xE4\xF1\xEA\xE0\xE7\xEA\xE0")); // Подсказка
    host.Image->SetShowHint(true);
    QTest::mouseMove(host.Window(), ImageAt + QPoint(30, 20));
    EXPECT_FALSE(QToolTip::isVisible());
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000));
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8("Подсказка"));
    QTest::mouseMove(host.Window(), QPoint(100, 70));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
}
}
