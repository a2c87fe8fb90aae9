// A quiz file that cannot be opened, as Qt draws it (what the window does is a shared scenario):
// the placeholders drawn on the usual colours, and presses of the button that change no pixel
// but the button's own focus mark.
#include "AnswerLabels.h"
#include "QtDrivenStudentWindow.h"
#include "RowName.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {
using namespace ScreenColours;
using StudentWindowScenarios::StartupFailure;

// The window without the button, whose first press gives it the window system's focus mark.
QImage OutsideTheButton(QImage Shown)
{
    QPainter painter(&Shown);
    // The rectangle is the button's whole box, painted flat in both images compared, so a
    // difference inside it cannot count while one pixel outside it still does.
    painter.fillRect(QRect(456, 400, 217, 33), Qt::magenta);
    // The return value is built before the locals are destroyed, so without this the image would
    // be handed over with a painter still active on it.
    painter.end();
    return Shown;
}

class StartupFailureLook : public ::testing::TestWithParam<StartupFailure> {
protected:
    QtDrivenStudentWindow Driven { GetParam().From, {} };
    QuizWindow& Window = Driven.Window();
};

TEST_P(StartupFailureLook, ThePlaceholdersAreDrawnOnTheUsualColours)
{
    ASSERT_EQ(Window.Reports().size(), 1u);
    const TForm1& form = Window.Form();
    const QImage shown = Window.Grab();
    EXPECT_EQ(shown.pixelColor(30, 30), Teal);
    EXPECT_FALSE(InkBounds(shown, QRect(24, 24, 633, 113), [](const QColor& c) {
        return c == QColor(Qt::white);
    }).isEmpty());
    for (int i = 1; i <= AnswersPerQuestion; ++i)
        EXPECT_FALSE(InkBounds(shown, BoxOf(*form.AnswerLabel(i)), IsDarkInk).isEmpty()) << i;
    EXPECT_TRUE(IsShown(form));
}

TEST_P(StartupFailureLook, APressChangesNothingButTheButtonsFocusMark)
{
    Window.MoveTo(QuizWindow::OnStrip(2));
    Window.Click(QuizWindow::OnStrip(2));
    Window.MoveTo(QuizWindow::OnButton());
    const QImage before = OutsideTheButton(Window.Grab());
    QImage firstPress;
    for (int press = 1; press <= 3; ++press) {
        Window.Click(QuizWindow::OnButton());
        ASSERT_EQ(Window.Reports().size(), size_t(press) + 1);
        EXPECT_EQ(OutsideTheButton(Window.Grab()), before) << "press " << press;
        if (press == 1)
            firstPress = Window.Grab();
        else
            EXPECT_EQ(Window.Grab(), firstPress) << "press " << press;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, StartupFailureLook,
    ::testing::ValuesIn(StudentWindowScenarios::StartupFailures()), RowName());
}
