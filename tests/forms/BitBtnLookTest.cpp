// What the glyph button shows: caption on the left, glyph on the right, 7 pixels apart and
// centred together; greyed while disabled; the caption alone centred once the glyph is gone.
#include "HostForm.h"
#include "QuizResources.h"
#include "QuizWindow.h"
#include "TBitBtn.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {
// "следующий вопрос" as Windows-1251 bytes.
const std::string NextCaption = "\xF1\xEB\xE5\xE4\xF3\xFE\xF9\xE8\xE9 \xE2\xEE\xEF\xF0\xEE\xF1";
const QColor ArrowGreen(0, 128, 0);
// The arrow's green starts two columns into its 34-pixel bitmap and ends at its tip, column 32.
constexpr int GreenFromGlyphLeft = 2;
constexpr int GlyphWidth = 34;

class ButtonHost {
public:
    ButtonHost()
        : m_Host(260, 60)
    {
        Button = new TBitBtn(&m_Host);
        SetParent(*Button, m_Host);
        Button->SetBounds(10, 10, 217, 33);
        Button->Font().SetName("MS Sans Serif");
        Button->Font().SetHeight(-16);
        Button->SetCaption(ProgramText(NextCaption));
        Button->SetGlyph(TBitmap::FromResource(ArrowResource));
        Button->SetLayout(blGlyphRight);
        Button->SetSpacing(7);
        m_Host.Show();
        if (!QTest::qWaitForWindowExposed(&m_Host.Window()))
            throw std::runtime_error("the button's window was never exposed");
        // The focus mark is the window system's; the face is measured without it.
        QtButtonOf(*Button).clearFocus();
    }

    QImage Shown() const { return QtButtonOf(*Button).grab().toImage(); }
    // The face inside the bevel.
    static QRect Face() { return QRect(3, 3, 217 - 6, 33 - 6); }

    TBitBtn* Button;

private:
    HostForm m_Host;
};

bool IsGreen(const QColor& Pixel) { return Pixel == ArrowGreen; }

TEST(BitBtnFace, CaptionLeftGlyphRightSevenPixelsApartCentredTogether)
{
    ButtonHost host;
    const QImage shown = host.Shown();
    const QRect green = InkBounds(shown, ButtonHost::Face(), IsGreen);
    ASSERT_FALSE(green.isEmpty());
    const int glyphLeft = green.left() - GreenFromGlyphLeft;
    const int glyphRight = glyphLeft + GlyphWidth - 1;
    const QRect text = InkBounds(shown, QRect(3, 3, glyphLeft - 3, 27), IsDarkInk);
    ASSERT_FALSE(text.isEmpty());
    // The gap between the caption's last ink and the glyph: 7 pixels and the letter's bearing.
    const int gap = glyphLeft - text.right() - 1;
    EXPECT_GE(gap, 7);
    EXPECT_LE(gap, 9);
    // Caption and glyph centred together across the button.
    const int leftMargin = text.left();
    const int rightMargin = shown.width() - 1 - glyphRight;
    EXPECT_LE(std::abs(leftMargin - rightMargin), 3) << leftMargin << " " << rightMargin;
    // The glyph centred up and down: its green head spans all of its 25 rows.
    EXPECT_EQ(green.height(), 25);
    EXPECT_LE(std::abs(green.top() - (shown.height() - 1 - green.bottom())), 1);
    // And the caption too.
    EXPECT_LE(std::abs(text.top() - (shown.height() - 1 - text.bottom())), 3);
}

TEST(BitBtnFace, DisabledButtonIsGreyedAndEmbossedWithNoGreen)
{
    ButtonHost host;
    host.Button->SetEnabled(false);
    const QImage shown = host.Shown();
    EXPECT_EQ(CountPixels(shown, shown.rect(), IsGreen), 0);
    EXPECT_EQ(CountPixels(shown, ButtonHost::Face(),
                  [](const QColor& c) { return c == QColor(Qt::black); }),
        0);
    const QColor shadow = ColorToQColor(clBtnShadow);
    const QColor highlight = ColorToQColor(clBtnHighlight);
    // The glyph's shape in the shadow colour, with its highlight copy one pixel right and down.
    const QRect glyphShape = InkBounds(
        shown, ButtonHost::Face(), [&](const QColor& c) { return SameColour(c, shadow); });
    ASSERT_FALSE(glyphShape.isEmpty());
    const QRect lit = InkBounds(
        shown, ButtonHost::Face(), [&](const QColor& c) { return SameColour(c, highlight); });
    ASSERT_FALSE(lit.isEmpty());
    EXPECT_EQ(lit.right(), glyphShape.right() + 1);
    EXPECT_EQ(lit.bottom(), glyphShape.bottom() + 1);
}

TEST(BitBtnFace, EnabledAgainShowsTheGreenArrow)
{
    ButtonHost host;
    host.Button->SetEnabled(false);
    host.Button->SetEnabled(true);
    const QImage shown = host.Shown();
    EXPECT_GT(CountPixels(shown, shown.rect(), IsGreen), 200);
}

TEST(BitBtnFace, CaptionAloneIsCentredOnceTheGlyphIsGone)
{
    ButtonHost host;
    host.Button->SetGlyph({});
    EXPECT_FALSE(host.Button->HasGlyph());
    const QImage shown = host.Shown();
    EXPECT_EQ(CountPixels(shown, shown.rect(), IsGreen), 0);
    const QRect text = InkBounds(shown, ButtonHost::Face(), IsDarkInk);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_LE(std::abs(text.left() - (shown.width() - 1 - text.right())), 3)
        << text.left() << " " << text.right();
}
}
