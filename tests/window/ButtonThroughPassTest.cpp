// The finish button as Qt draws it (the button through a pass is a shared scenario): its caption
// centred and in bold.
#include "AnswerLabels.h"
#include "HostForm.h"
#include "QuizWindow.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {
using namespace ScreenColours;
const QColor ArrowGreen(0, 128, 0);
const QRect ButtonBox(456, 400, 217, 33);
const QRect ButtonFace = ButtonBox.adjusted(3, 3, -3, -3);

int GreenPixels(const QImage& Shown)
{
    return CountPixels(Shown, ButtonBox, [](const QColor& c) { return c == ArrowGreen; });
}

// How much dark ink "Закончить тест" leaves on a button face in the button's own font, plain.
int PlainFinishInk()
{
    HostForm host(ButtonBox.width(), ButtonBox.height());
    auto* button = new TBitBtn(&host);
    SetParent(*button, host);
    button->SetBounds(0, 0, ButtonBox.width(), ButtonBox.height());
    button->Font().SetName("MS Sans Serif");
    button->Font().SetHeight(-16);
    button->SetCaption(ProgramText(Cp1251("Закончить тест")));
    host.Show();
    if (!QTest::qWaitForWindowExposed(&host.Window()))
        return -1;
    QtButtonOf(*button).clearFocus();
    const QImage shown = QtButtonOf(*button).grab().toImage();
    return CountPixels(shown, QRect(QPoint(3, 3), ButtonFace.size()), IsDarkInk);
}

// At question 8, with a strip chosen, the caption stands alone in the middle of the face, in
// bold: visibly heavier than the same caption drawn plain.
TEST(ButtonThroughPass, TheFinishCaptionIsCentredAndBold)
{
    const int plainInk = PlainFinishInk();
    QuizWindow window(MarkedQuizLines({ 1, 2, 3, 4, 1, 2, 3, 4 }));
    for (int n = 1; n < QuestionsPerQuiz; ++n)
        window.Answer(1);
    window.Click(QuizWindow::OnStrip(1));
    ASSERT_EQ(window.Form().State().QuestionNumber(), QuestionsPerQuiz);
    const QImage shown = window.Grab();
    EXPECT_EQ(GreenPixels(shown), 0);
    const QRect text = InkBounds(shown, ButtonFace, IsDarkInk);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_LE(std::abs((text.left() - ButtonBox.left()) - (ButtonBox.right() - text.right())), 3);
    EXPECT_GT(CountPixels(shown, ButtonFace, IsDarkInk), plainInk * 5 / 4);
}
}
