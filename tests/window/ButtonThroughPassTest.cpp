// The next/finish button through one pass: disabled at every new question and enabled by a
// click on a strip; caption, arrow and boldness change once, at question 8; the keyboard presses
// it once it has the focus.
#include "AnswerLabels.h"
#include "HostForm.h"
#include "QuizWindow.h"
#include "RowName.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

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

TEST(ButtonThroughPass, DisabledAtEachQuestionEnabledByAClickAndRelabelledAtQuestionEight)
{
    const int plainInk = PlainFinishInk();
    QuizWindow window(MarkedQuizLines({ 1, 2, 3, 4, 1, 2, 3, 4 }));
    TForm1& form = window.Form();
    for (int n = 1; n <= QuestionsPerQuiz; ++n) {
        SCOPED_TRACE("question " + std::to_string(n));
        const bool last = n == QuestionsPerQuiz;
        ASSERT_EQ(form.Label1->Caption().Bytes(), Cp1251("Вопрос " + std::to_string(n)));
        EXPECT_FALSE(QtButtonOf(*form.BitBtn1).isEnabled());
        EXPECT_EQ(
            form.BitBtn1->Caption().Bytes(), Cp1251(last ? "Закончить тест" : "следующий вопрос"));
        EXPECT_EQ(form.BitBtn1->HasGlyph(), !last);
        EXPECT_EQ(form.BitBtn1->Font().Style(), last ? unsigned(fsBold) : 0u);
        EXPECT_EQ(GreenPixels(window.Grab()), 0);
        // A click on the button while it is disabled does nothing.
        window.Click(QuizWindow::OnButton());
        ASSERT_EQ(form.State().QuestionNumber(), n);

        window.Click(QuizWindow::OnStrip(n % 4 + 1));
        EXPECT_TRUE(QtButtonOf(*form.BitBtn1).isEnabled());
        const QImage shown = window.Grab();
        if (last) {
            EXPECT_EQ(GreenPixels(shown), 0);
            const QRect text = InkBounds(shown, ButtonFace, IsDarkInk);
            ASSERT_FALSE(text.isEmpty());
            EXPECT_LE(
                std::abs((text.left() - ButtonBox.left()) - (ButtonBox.right() - text.right())), 3);
            // Bold: visibly heavier than the same caption drawn plain.
            EXPECT_GT(CountPixels(shown, ButtonFace, IsDarkInk), plainInk * 5 / 4);
        } else {
            EXPECT_GT(GreenPixels(shown), 200);
        }
        window.Click(QuizWindow::OnButton());
    }
    EXPECT_TRUE(IsShown(*form.Image3) || IsShown(*form.Image2) || IsShown(*form.Image1));
    EXPECT_TRUE(window.Reports().empty());
}

struct KeyCase {
    const char* Name;
    Qt::Key Key;
};

// Names the row in test listings.
void PrintTo(const KeyCase& Row, std::ostream* Out) { *Out << Row.Name; }

class ButtonKeyboard : public ::testing::TestWithParam<KeyCase> { };

TEST_P(ButtonKeyboard, TabGivesTheEnabledButtonTheFocusAndTheKeyPressesIt)
{
    QuizWindow window(MarkedQuizLines({ 2, 2, 2, 2, 2, 2, 2, 2 }));
    TForm1& form = window.Form();
    for (int n = 1; n <= QuestionsPerQuiz; ++n) {
        SCOPED_TRACE("question " + std::to_string(n));
        // Nothing can take the focus while the button is disabled.
        window.Key(Qt::Key_Tab);
        EXPECT_FALSE(QtButtonOf(*form.BitBtn1).hasFocus());
        window.Key(GetParam().Key);
        ASSERT_EQ(form.State().QuestionNumber(), n);

        window.Click(QuizWindow::OnStrip(2));
        window.MoveTo(QuizWindow::OnSurface());
        window.Key(Qt::Key_Tab);
        EXPECT_TRUE(QtButtonOf(*form.BitBtn1).hasFocus());
        window.Key(GetParam().Key);
        if (n < QuestionsPerQuiz) {
            ASSERT_EQ(form.State().QuestionNumber(), n + 1);
            EXPECT_EQ(form.Label1->Caption().Bytes(), Cp1251("Вопрос " + std::to_string(n + 1)));
            // Disabled again, the button has lost the focus.
            EXPECT_FALSE(QtButtonOf(*form.BitBtn1).isEnabled());
            EXPECT_FALSE(QtButtonOf(*form.BitBtn1).hasFocus());
        }
    }
    EXPECT_TRUE(IsShown(*form.Image1));
    EXPECT_EQ(form.State().CorrectCount(), 8);
    EXPECT_TRUE(window.Reports().empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeyboard,
    ::testing::Values(KeyCase { "Space", Qt::Key_Space }, KeyCase { "Return", Qt::Key_Return },
        KeyCase { "Enter", Qt::Key_Enter }),
    RowName());

TEST(ButtonKeyboardUnderPointer, NextQuestionShowsNoHoverUntilTheNextMoveOnTheStrip)
{
    QuizWindow window(MarkedQuizLines({ 2, 2, 2, 2, 2, 2, 2, 2 }));
    window.Click(QuizWindow::OnStrip(1));
    window.MoveTo(QuizWindow::InGapBelow(1));
    window.MoveTo(QuizWindow::OnStrip(2));
    ASSERT_EQ(window.StripColor(1), Yellow);
    ASSERT_EQ(window.StripColor(2), MoneyGreen);
    window.Key(Qt::Key_Tab);
    window.Key(Qt::Key_Space);
    ASSERT_EQ(window.Form().State().QuestionNumber(), 2);
    for (int i = 1; i <= AnswersPerQuestion; ++i)
        EXPECT_EQ(window.StripColor(i), SkyBlue) << i;
    EXPECT_FALSE(Form1->HoverActive);
    // The pointer still rests on strip 2; its next reported movement there makes it green.
    window.MoveTo(QuizWindow::OnStrip(2) + QPoint(40, 3));
    EXPECT_EQ(window.StripColor(2), MoneyGreen);
    EXPECT_EQ(Form1->HoveredAnswer, 2);
}
}
