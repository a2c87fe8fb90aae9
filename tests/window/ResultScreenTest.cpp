// The result screen as Qt shows it, at the end of the shared scenario of each grade (which face
// shows is the scenario's): the window colour around the face, the face's hint, and nothing else
// reacting, even with a hover in effect as the button went.
#include "AnswerLabels.h"
#include "QtDrivenStudentWindow.h"
#include "RowName.h"

#include <QCoreApplication>
#include <QTest>
#include <QToolTip>
#include <array>
#include <gtest/gtest.h>

namespace {
using namespace ScreenColours;
const QColor HeadYellow(255, 255, 0);

// Each face's picture: its size, and its own background, which must not show.
const QSize PictureSizes[] = { { 475, 433 }, { 469, 431 }, { 474, 429 } };
const QColor PictureBackgrounds[]
    = { QColor(212, 208, 200), QColor(255, 255, 255), QColor(255, 255, 255) };

// The window at the end of the shared scenario of a pass to the row's grade.
class ResultScreen : public ::testing::TestWithParam<StudentWindowScenarios::Grade> {
protected:
    void SetUp() override
    {
        StudentWindowScenarios::ExpectTheScenario(
            m_Driven, StudentWindowScenarios::ToTheResult(GetParam()));
    }
    TImage* Face(TForm1& Form) const
    {
        return std::array { Form.Image1, Form.Image2, Form.Image3 }[size_t(GetParam().Face - 1)];
    }
    QSize PictureSize() const { return PictureSizes[GetParam().Face - 1]; }
    QColor PictureBackground() const { return PictureBackgrounds[GetParam().Face - 1]; }

    QtDrivenStudentWindow m_Driven { StudentWindowScenarios::Start::Quiz,
        { 2, 2, 2, 2, 2, 2, 2, 2 } };
};

TEST_P(ResultScreen, ShowsOnlyTheFaceOfTheGradeOnTheWindowColour)
{
    QuizWindow& window = m_Driven.Window();
    TImage* shown = Face(window.Form());

    const QImage screen = window.Grab();
    const QColor surface = ColorToQColor(clBtnFace);
    const QRect box = BoxOf(*shown);
    const QSize picture = PictureSize();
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
    EXPECT_EQ(CountPixels(
                  screen, screen.rect(), [&](const QColor& c) { return c == PictureBackground(); }),
        0);
    // Where the strips and the button were, the surface shows.
    EXPECT_TRUE(SameColour(screen.pixelColor(60, 190), surface));
    EXPECT_TRUE(SameColour(screen.pixelColor(600, 416), surface));
    EXPECT_TRUE(window.Reports().empty());
}

TEST_P(ResultScreen, FaceShowsItsHintUnderTheRestingPointer)
{
    QuizWindow& window = m_Driven.Window();
    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    // The control's margin right of the picture counts as the picture too.
    const QRect box = BoxOf(*(Face(window.Form())));
    window.MoveTo(box.topLeft() + QPoint(box.width() - 3, 100));
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000));
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8(GetParam().Hint));
    QToolTip::hideText();
}

// The hint stays while the pointer moves over the picture and goes at the first movement off it,
// before the event loop turns again.
TEST_P(ResultScreen, HintGoesAtOnceWhenThePointerLeavesThePicture)
{
    QuizWindow& window = m_Driven.Window();
    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    const QRect box = BoxOf(*(Face(window.Form())));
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
    QuizWindow& window = m_Driven.Window();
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
    EXPECT_EQ(window.Form().State().CorrectCount(), GetParam().Right);
    EXPECT_TRUE(window.Reports().empty());
    QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(
    Grades, ResultScreen, ::testing::ValuesIn(StudentWindowScenarios::Grades()), RowName());
}
