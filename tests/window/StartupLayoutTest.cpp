// The test window right after start-up: where every control stands, what it shows and how.
#include "AnswerLabels.h"
#include "QuizWindow.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
using namespace ScreenColours;
// The question's ink is found by an exact match with this colour, so blended pixels at the glyph
// edges do not count towards its bounds.
const QColor White(255, 255, 255);
// Looked for only to show that none of it is drawn on the button while that is disabled.
const QColor ArrowGreen(0, 128, 0);

// Each test gets a fresh window and one picture of it, taken before the test body runs. Tests send
// no input, so Form and Shown describe the same moment.
class StartupLayout : public ::testing::Test {
protected:
    // Members are initialised in the order of their declaration, not of this list: Window must
    // stay declared before Form and Shown, which are both taken from it.
    StartupLayout()
        : Window(MarkedQuizLines({ 1, 2, 3, 4, 1, 2, 3, 4 }))
        , Form(Window.Form())
        , Shown(Window.Grab())
    {
    }

    // Taken from the colour constant at run time rather than written as numbers, so the
    // comparisons follow whatever clBtnFace maps to.
    QColor Surface() const { return ColorToQColor(clBtnFace); }

    QuizWindow Window;
    TForm1& Form;
    QImage Shown;
};

// Size and place are measured differently: 688 by 446 is the client area without the frame, while
// 444, 208 is the corner of the frame around it.
TEST_F(StartupLayout, WindowHasAFixedClientAreaAtItsPlaceWithCloseButtonOnly)
{
    EXPECT_EQ(Window.Window().geometry().size(), QSize(688, 446));
    EXPECT_EQ(Window.Window().frameGeometry().topLeft(), QPoint(444, 208));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(Window.Window().minimumSize(), QSize(688, 446));
    EXPECT_EQ(Window.Window().maximumSize(), QSize(688, 446));
    // With CustomizeWindowHint Qt adds no default title bar hints, so the title, system menu and
    // close button must each be asked for, and the flags expected to be false stay off.
    const Qt::WindowFlags flags = Window.Window().windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(Window.Window().windowTitle(), QString::fromUtf8("Тест"));
    // The taskbar's text is the application title, not the caption.
    EXPECT_EQ(Window.Window().windowIconText(), QString::fromStdString(Application->Title()));
    EXPECT_FALSE(Application->Title().empty());
    EXPECT_TRUE(Window.Reports().empty());
}

TEST_F(StartupLayout, SurfaceIsTheButtonFaceColour)
{
    EXPECT_EQ(Window.Window().palette().color(QPalette::Window).rgb(),
        QApplication::palette().color(QPalette::Button).rgb());
    // 687 and 445 are the last column and row of the client area. The two inner points lie left of
    // the strips, which begin at x 50, and between the last strip, ending at y 364, and the
    // button, starting at y 400.
    for (const QPoint at :
        { QPoint(0, 0), QPoint(687, 0), QPoint(10, 160), QPoint(687, 445), QPoint(300, 390) })
        EXPECT_TRUE(SameColour(Shown.pixelColor(at), Surface())) << at.x() << "," << at.y();
}

TEST_F(StartupLayout, QuestionIsWhiteTimesOnATealBoxCentredBothWays)
{
    EXPECT_EQ(BoxOf(*Form.Label1), QRect(24, 24, 633, 113));
    EXPECT_EQ(Form.Label1->Caption().Bytes(), Cp1251("Вопрос 1"));
    // The box's own corner pixels: 24 + 633 - 1 = 656 and 24 + 113 - 1 = 136. The three points
    // after them lie one pixel outside, so a box off by one at the left, right or bottom edge
    // fails.
    for (const QPoint at : { QPoint(24, 24), QPoint(656, 24), QPoint(24, 136), QPoint(656, 136) })
        EXPECT_EQ(Shown.pixelColor(at), Teal) << at.x() << "," << at.y();
    EXPECT_TRUE(SameColour(Shown.pixelColor(23, 24), Surface()));
    EXPECT_TRUE(SameColour(Shown.pixelColor(657, 136), Surface()));
    EXPECT_TRUE(SameColour(Shown.pixelColor(24, 137), Surface()));
    const TFont& font = Form.Label1->Font();
    EXPECT_EQ(font.Name(), "Times New Roman");
    // A negative height gives the character height in pixels, without the internal leading that a
    // positive one would include.
    EXPECT_EQ(font.Height(), -27);
    EXPECT_EQ(font.Charset(), RUSSIAN_CHARSET);
    EXPECT_EQ(font.Style(), 0u);
    const QRect box(24, 24, 633, 113);
    const QRect text = InkBounds(Shown, box, [](const QColor& c) { return c == White; });
    // Stops here when no ink is found, since the bounds of an empty rectangle would make the
    // measurements below meaningless.
    ASSERT_FALSE(text.isEmpty());
    // A 27-pixel face: "Вопрос 1" stands a capital's height tall, well inside the box.
    EXPECT_GE(text.height(), 16);
    EXPECT_LE(text.height(), 27);
    // Centring is checked by comparing opposite gaps. Ink 20 pixels tall leaves 93 rows free in
    // the 113: a split of 43 and 50 differs by 7 and passes, 42 and 51 differs by 9 and fails.
    EXPECT_LE(std::abs((text.left() - box.left()) - (box.right() - text.right())), 3);
    EXPECT_LE(std::abs((text.top() - box.top()) - (box.bottom() - text.bottom())), 8);
}

TEST_F(StartupLayout, AnswerStripsAreSkyBlueWithTheAnswersBehindOneSpace)
{
    for (int i = 1; i <= AnswersPerQuestion; ++i) {
        const TLabel* strip = Form.AnswerLabel(i);
        ASSERT_NE(strip, nullptr);
        // Strips repeat every 50 pixels and are 35 tall: the first covers rows 180 to 214, the
        // second starts at 230. The 15 rows between them are surface, so the probes one pixel
        // outside a strip never land on its neighbour.
        const QRect box(50, 130 + 50 * i, 580, 35);
        EXPECT_EQ(BoxOf(*strip), box) << i;
        EXPECT_EQ(strip->Caption().Bytes(),
            std::string(" ").append(Cp1251("Ответ 1." + std::to_string(i))));
        // The tag carries the answer's number, counted from 1 like the index given to AnswerLabel.
        EXPECT_EQ(strip->Tag(), i);
        for (const QPoint at :
            { box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight() })
            EXPECT_EQ(Shown.pixelColor(at), SkyBlue) << i;
        for (const QPoint at : { box.topLeft() + QPoint(-1, 0), box.topLeft() + QPoint(0, -1),
                 box.bottomRight() + QPoint(1, 0), box.bottomRight() + QPoint(0, 1) })
            EXPECT_TRUE(SameColour(Shown.pixelColor(at), Surface())) << i;
        const TFont& font = strip->Font();
        EXPECT_EQ(font.Name(), "Times New Roman");
        EXPECT_EQ(font.Size(), 18);
        EXPECT_EQ(font.Charset(), DEFAULT_CHARSET);
        EXPECT_EQ(font.Color(), clWindowText);
        EXPECT_EQ(font.Style(), 0u);
        // One line of black text, set off from the left edge by the space, centred up and down.
        const QRect text = InkBounds(Shown, box, IsDarkInk);
        ASSERT_FALSE(text.isEmpty());
        // With the box starting at x 50, the first ink must fall between x 53 and 62: the lower
        // limit fails if the leading space is lost, the upper one if the text is indented much
        // further.
        EXPECT_GE(text.left() - box.left(), 3);
        EXPECT_LE(text.left() - box.left(), 12);
        EXPECT_LE(std::abs((text.top() - box.top()) - (box.bottom() - text.bottom())), 4);
    }
}

TEST_F(StartupLayout, ButtonIsDisabledWithTheNextQuestionCaptionAndTheGreyedArrow)
{
    EXPECT_EQ(BoxOf(*Form.BitBtn1), QRect(456, 400, 217, 33));
    EXPECT_FALSE(QtButtonOf(*Form.BitBtn1).isEnabled());
    EXPECT_EQ(Form.BitBtn1->Caption().Bytes(), Cp1251("следующий вопрос"));
    EXPECT_TRUE(Form.BitBtn1->HasGlyph());
    EXPECT_EQ(Form.BitBtn1->Font().Style(), 0u);
    EXPECT_EQ(Form.BitBtn1->Font().Height(), -16);
    EXPECT_EQ(Form.BitBtn1->Layout(), blGlyphRight);
    EXPECT_EQ(Form.BitBtn1->Spacing(), 7);
    const QRect button(456, 400, 217, 33);
    EXPECT_EQ(CountPixels(Shown, button, [](const QColor& c) { return c == ArrowGreen; }), 0);
    // Greyed: the caption and the arrow in the shadow colour, nothing black on the face.
    const QColor shadow = ColorToQColor(clBtnShadow);
    // Shrinking the rectangle by 3 pixels on each side leaves the button's frame out, so
    // shadow-coloured or black border lines affect neither this count nor the next.
    EXPECT_GT(CountPixels(Shown, button.adjusted(3, 3, -3, -3),
                  [&](const QColor& c) { return SameColour(c, shadow); }),
        200);
    EXPECT_EQ(CountPixels(Shown, button.adjusted(3, 3, -3, -3),
                  [](const QColor& c) { return c == QColor(Qt::black); }),
        0);
    // No control has the keyboard focus.
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST_F(StartupLayout, PicturesAreHiddenAtTheirBounds)
{
    // Bounds is the control's box and Size the loaded picture's own. The control is the larger, so
    // the two are checked separately.
    struct Picture {
        TImage* Image;
        QRect Bounds;
        QSize Size;
        const char* Hint;
    };
    // The first picture starts at x 99 and the others at x 100; the difference is part of the
    // expected layout.
    for (const Picture& p :
        { Picture { Form.Image1, { 99, 8, 481, 433 }, { 475, 433 }, "МОЛОДЦЫ!" },
            Picture { Form.Image2, { 100, 8, 481, 433 }, { 469, 431 }, "Хорошо" },
            Picture { Form.Image3, { 100, 8, 481, 433 }, { 474, 429 }, "Печально..." } }) {
        EXPECT_FALSE(IsShown(*p.Image)) << p.Hint;
        EXPECT_EQ(BoxOf(*p.Image), p.Bounds) << p.Hint;
        EXPECT_EQ(QSize(p.Image->Picture().Width(), p.Image->Picture().Height()), p.Size) << p.Hint;
        EXPECT_TRUE(p.Image->Transparent()) << p.Hint;
        EXPECT_TRUE(p.Image->ShowHint()) << p.Hint;
        EXPECT_EQ(p.Image->Hint().Bytes(), Cp1251(p.Hint));
    }
    // Nothing of them shows: no yellow of a face anywhere.
    EXPECT_EQ(CountPixels(Shown, Shown.rect(), [](const QColor& c) { return c == Yellow; }), 0);
}

TEST_F(StartupLayout, CreditLineSitsBottomLeftInABoxFittedToItsBoldCalibriText)
{
    const TLabel& credit = *Form.Label2;
    EXPECT_EQ(BoxOf(credit).topLeft(), QPoint(0, 432));
    EXPECT_TRUE(IsShown(credit));
    EXPECT_EQ(credit.Font().Name(), "Calibri");
    EXPECT_EQ(credit.Font().Height(), -11);
    EXPECT_EQ(credit.Font().Style(), unsigned(fsBold));
    EXPECT_EQ(credit.Font().Charset(), RUSSIAN_CHARSET);
    const QRect box = BoxOf(credit);
    // 445 is the last row of the client area, so the line must not be cut off at the bottom.
    EXPECT_LE(box.bottom(), 445);
    // The search reaches 5 pixels beyond the box, so that ink spilling over its edge is found and
    // fails the containment check instead of going unseen.
    const QRect text = InkBounds(Shown, box.adjusted(-5, -5, 5, 5), IsDarkInk);
    ASSERT_FALSE(text.isEmpty());
    // The box holds its text and little more: the text reaches close to every side.
    EXPECT_TRUE(box.contains(text));
    EXPECT_LE(text.left() - box.left(), 2);
    EXPECT_LE(box.right() - text.right(), 3);
    EXPECT_LE(box.height(), 16);
    EXPECT_GE(box.height(), 11);
    EXPECT_TRUE(SameColour(Shown.pixelColor(box.right() + 2, box.center().y()), Surface()));
}
}
