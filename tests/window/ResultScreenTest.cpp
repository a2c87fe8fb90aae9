// The result screen: one face for the grade, the test gone, the window colour around the face,
// the face's hint, and nothing else reacting, even with a hover in effect as the button went.
#include "AnswerLabels.h"
#include "QuizWindow.h"
#include "RowName.h"

#include <QCoreApplication>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>
#include <ostream>

namespace {
using namespace ScreenColours;
const QColor HeadYellow(255, 255, 0);

struct GradeCase {
    const char* Name;
    int RightAnswers;
    TImage* TForm1::*Shown;
    const char* Hint;
    QSize PictureSize;
    // The picture's own background, which must not show.
    QColor PictureBackground;
};

// Names the row in test listings.
void PrintTo(const GradeCase& Row, std::ostream* Out) { *Out << Row.Name; }

class ResultScreen : public ::testing::TestWithParam<GradeCase> {
protected:
    // A pass with RightAnswers right. At question 8 a hover starts on strip 3, the pointer jumps
    // to strip 2 or 1 and clicks it, then goes straight on to the button: no movement on the
    // surface ends the hover before the press.
    void PlayToTheEnd(QuizWindow& Window)
    {
        for (int n = 1; n < QuestionsPerQuiz; ++n)
            Window.Answer(n <= GetParam().RightAnswers ? 2 : 1);
        Window.MoveTo(QuizWindow::InGapBelow(2));
        Window.MoveTo(QuizWindow::OnStrip(3));
        ASSERT_EQ(Window.StripColor(3), MoneyGreen);
        Window.Click(QuizWindow::OnStrip(GetParam().RightAnswers == 8 ? 2 : 1));
        ASSERT_TRUE(Form1->HoverActive);
        Window.Click(QuizWindow::OnButton());
    }
};

TEST_P(ResultScreen, ShowsOnlyTheFaceOfTheGradeOnTheWindowColour)
{
    QuizWindow window(MarkedQuizLines({ 2, 2, 2, 2, 2, 2, 2, 2 }));
    PlayToTheEnd(window);
    TForm1& form = window.Form();
    ASSERT_EQ(form.State().CorrectCount(), GetParam().RightAnswers);
    TImage* shown = form.*GetParam().Shown;
    for (TImage* image : { form.Image1, form.Image2, form.Image3 })
        EXPECT_EQ(IsShown(*image), image == shown);
    EXPECT_FALSE(IsShown(*form.Label1));
    EXPECT_FALSE(IsShown(*form.BitBtn1));
    EXPECT_TRUE(IsShown(*form.Label2));
    for (int i = 1; i <= AnswersPerQuestion; ++i)
        EXPECT_EQ(form.AnswerLabel(i), nullptr);
    EXPECT_FALSE(Form1->HoverActive);

    const QImage screen = window.Grab();
    const QColor surface = ColorToQColor(clBtnFace);
    const QRect box = BoxOf(*shown);
    const QSize picture = GetParam().PictureSize;
    // The picture's corners (the bottom-left one lies under the credit line) and the control's
    // margins beyond it show the window's surface.
    for (const QPoint at :
        { box.topLeft() + QPoint(1, 1), box.topLeft() + QPoint(picture.width() - 2, 1),
            box.topLeft() + QPoint(picture.width() - 2, picture.height() - 2),
            box.topLeft() + QPoint(picture.width() + 2, 200), box.bottomRight() })
        EXPECT_TRUE(SameColour(screen.pixelColor(at), surface)) << at.x() << "," << at.y();
    // The face itself: its yellow head in the middle of the picture.
    EXPECT_EQ(
        screen.pixelColor(box.topLeft() + QPoint(picture.width() / 2, picture.height() / 2 - 20)),
        HeadYellow);
    // Not one pixel of the picture's background is drawn anywhere.
    EXPECT_EQ(CountPixels(screen, screen.rect(),
                  [&](const QColor& c) { return c == GetParam().PictureBackground; }),
        0);
    // Where the strips and the button were, the surface shows.
    EXPECT_TRUE(SameColour(screen.pixelColor(60, 190), surface));
    EXPECT_TRUE(SameColour(screen.pixelColor(600, 416), surface));
    EXPECT_TRUE(window.Reports().empty());
}

TEST_P(ResultScreen, FaceShowsItsHintUnderTheRestingPointer)
{
    QuizWindow window(MarkedQuizLines({ 2, 2, 2, 2, 2, 2, 2, 2 }));
    PlayToTheEnd(window);
    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    // The control's margin right of the picture counts as the picture too.
    const QRect box = BoxOf(*(window.Form().*GetParam().Shown));
    window.MoveTo(box.topLeft() + QPoint(box.width() - 3, 100));
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000));
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8(GetParam().Hint));
    QToolTip::hideText();
}

// The hint stays while the pointer moves over the picture and goes at the first movement off it,
// before the event loop turns again.
TEST_P(ResultScreen, HintGoesAtOnceWhenThePointerLeavesThePicture)
{
    QuizWindow window(MarkedQuizLines({ 2, 2, 2, 2, 2, 2, 2, 2 }));
    PlayToTheEnd(window);
    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    const QRect box = BoxOf(*(window.Form().*GetParam().Shown));
    window.MoveTo(box.center());
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000));
    window.MoveTo(box.center() + QPoint(30, 20));
    QCoreApplication::processEvents();
    EXPECT_TRUE(QToolTip::isVisible());
    window.MoveTo({ box.left() - 5, box.center().y() });
    QCoreApplication::processEvents();
    EXPECT_FALSE(QToolTip::isVisible());
    // Back on the picture, the hint comes again after the same rest.
    window.MoveTo(box.center());
    EXPECT_FALSE(QToolTip::isVisible());
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000));
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8(GetParam().Hint));
    window.MoveTo({ box.center().x(), box.bottom() + 3 });
    QCoreApplication::processEvents();
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_P(ResultScreen, NothingReactsAnyMoreToPointerOrKeys)
{
    QuizWindow window(MarkedQuizLines({ 2, 2, 2, 2, 2, 2, 2, 2 }));
    PlayToTheEnd(window);
    const QImage before = window.Grab();
    for (int y = 0; y < 446; y += 17) {
        for (int x = 0; x < 688; x += 23)
            window.MoveTo({ x, y });
    }
    for (int i = 1; i <= AnswersPerQuestion; ++i) {
        window.Click(QuizWindow::OnStrip(i));
        window.DoubleClick(QuizWindow::InGapBelow(i));
    }
    window.Click(QuizWindow::OnButton());
    window.Click(QuizWindow::OnQuestion(), Qt::RightButton);
    window.Press(QuizWindow::OnStrip(1));
    window.MoveTo(QuizWindow::OnStrip(4));
    window.Release(QuizWindow::OnSurface());
    for (Qt::Key key : { Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_1 })
        window.Key(key);
    window.MoveTo(QuizWindow::OnSurface());
    EXPECT_EQ(window.Grab(), before);
    EXPECT_EQ(window.Form().State().CorrectCount(), GetParam().RightAnswers);
    EXPECT_TRUE(window.Reports().empty());
    QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(Grades, ResultScreen,
    ::testing::Values(GradeCase { "Smiling", 8, &TForm1::Image1, "МОЛОДЦЫ!", { 475, 433 },
                          QColor(212, 208, 200) },
        GradeCase { "Straight", 5, &TForm1::Image2, "Хорошо", { 469, 431 }, QColor(255, 255, 255) },
        GradeCase {
            "Sad", 4, &TForm1::Image3, "Печально...", { 474, 429 }, QColor(255, 255, 255) }),
    RowName());
}
