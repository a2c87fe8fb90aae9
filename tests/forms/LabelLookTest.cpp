// What a label shows: "&" as a prefix, one clipped line, lines broken between words.
#include "HostForm.h"
#include "QuizWindow.h"
#include "TLabel.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {
// A label in black 27-pixel serif on white, alone in a window of its own.
class LabelHost {
public:
    LabelHost(const std::string& Caption, int Width, int Height)
        : m_Host(Width + 20, Height + 20)
    {
        Label = new TLabel(&m_Host);
        SetParent(*Label, m_Host);
        Label->SetAutoSize(false);
        Label->SetBounds(10, 10, Width, Height);
        Label->SetColor(clWhite);
        Label->Font().SetName("Times New Roman");
        Label->Font().SetHeight(-27);
        Label->Font().SetColor(clBlack);
        Label->SetCaption(ProgramText(Caption));
        m_Host.Show();
        if (!QTest::qWaitForWindowExposed(&m_Host.Window()))
            throw std::runtime_error("the label's window was never exposed");
    }

    QImage Shown() const { return m_Host.Shown(*Label); }

    TLabel* Label;

private:
    HostForm m_Host;
};

QImage Render(const std::string& Caption, bool ShowAccelChar, int Width = 220, int Height = 50)
{
    LabelHost host(Caption, Width, Height);
    host.Label->SetShowAccelChar(ShowAccelChar);
    return host.Shown();
}

QRect Ink(const QImage& Image) { return InkBounds(Image, Image.rect(), IsDarkInk); }

// The rows from Top to Bottom of an image, for comparing what two labels show above a line.
QImage Rows(const QImage& Image, int Top, int Bottom)
{
    return Image.copy(0, Top, Image.width(), Bottom - Top + 1);
}

TEST(LabelPrefix, DoubleAmpersandShowsOneAmpersand)
{
    const QImage doubled = Render("Tom &&Jerry", true);
    const QImage literal = Render("Tom &Jerry", false);
    EXPECT_FALSE(Ink(doubled).isEmpty());
    EXPECT_EQ(doubled, literal);
}

TEST(LabelPrefix, AmpersandIsHiddenAndUnderlinesTheNextCharacter)
{
    const QImage prefixed = Render("Tom &Jerry", true);
    const QImage plain = Render("Tom Jerry", false);
    const QImage literal = Render("Tom &Jerry", false);
    const QRect plainInk = Ink(plain);
    const QRect prefixedInk = Ink(prefixed);
    // Same width of text as without the "&", which would have widened it.
    EXPECT_EQ(prefixedInk.left(), plainInk.left());
    EXPECT_EQ(prefixedInk.right(), plainInk.right());
    EXPECT_LT(plainInk.width(), Ink(literal).width());
    // Above the baseline the two are the same; below it the underline shows.
    EXPECT_EQ(Rows(prefixed, 0, plainInk.bottom() - 6), Rows(plain, 0, plainInk.bottom() - 6));
    EXPECT_NE(prefixed, plain);
    EXPECT_GE(prefixedInk.bottom(), plainInk.bottom());
}

TEST(LabelPrefix, UnderlineSitsUnderTheCharacterAfterTheAmpersandOnly)
{
    const QImage prefixed = Render("Tom &Jerry", true);
    const QImage plain = Render("Tom Jerry", false);
    const QImage jOnly = Render("J", false);
    QRect changed;
    for (int y = 0; y < prefixed.height(); ++y) {
        for (int x = 0; x < prefixed.width(); ++x) {
            if (prefixed.pixel(x, y) != plain.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(changed.isEmpty());
    // The underline is no wider than the one character "J" and lies right of "Tom ".
    EXPECT_LE(changed.width(), Ink(jOnly).width() + 6);
    EXPECT_GT(changed.left(), Ink(Render("Tom", false)).right());
}

TEST(LabelSingleLine, TextWiderThanTheBoxIsCutAtTheRightEdgeOnOneLine)
{
    LabelHost host("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", 150, 120);
    host.Label->SetLayout(tlTop);
    const QImage shown = host.Shown();
    const QRect ink = Ink(shown);
    // The text runs on to the last column, with no ellipsis in place of it.
    EXPECT_GE(ink.right(), shown.width() - 3);
    EXPECT_GT(CountPixels(shown, QRect(shown.width() - 20, 0, 20, shown.height()), IsDarkInk), 20);
    // One line: nothing below the first line's height.
    EXPECT_LT(ink.bottom(), 40);
}

TEST(LabelWordWrap, BreaksBetweenWordsWithinTheBox)
{
    LabelHost host("alpha beta gamma delta epsilon", 150, 200);
    host.Label->SetLayout(tlTop);
    host.Label->SetWordWrap(true);
    const QImage shown = host.Shown();
    // Count the bands of rows that hold ink, separated by blank rows.
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < shown.height(); ++y) {
        const bool ink = CountPixels(shown, QRect(0, y, shown.width(), 1), IsDarkInk) > 0;
        bands += ink && !inBand ? 1 : 0;
        inBand = ink;
    }
    EXPECT_GE(bands, 3);
    const QRect ink = Ink(shown);
    EXPECT_LT(ink.right(), shown.width() - 3);
    // No word is split: the widest word stands whole on a line of its own.
    EXPECT_GE(ink.width(), Ink(Render("epsilon", false)).width() - 1);
}

TEST(LabelTabs, TabExpandsToTheNextTabStop)
{
    const QRect tabbed = Ink(Render("a\tb", true, 400));
    const QRect spaced = Ink(Render("a b", true, 400));
    EXPECT_GT(tabbed.width(), spaced.width() + 10);
}
}
