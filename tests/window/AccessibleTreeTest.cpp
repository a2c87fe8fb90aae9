// The test window as Qt's accessibility gives it to a screen reader's bridge, read in process
// with real key events: the question, four radio buttons with their checked states, the button
// and the credit line; a radio button's action chooses as a click does; at the end the face, with
// the strips' interfaces gone.
#include "AnswerLabels.h"
#include "QuizWindow.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
using namespace ScreenColours;

// One accessible child, copied out as plain values so that whole lists compare with == and a
// failed comparison prints readably. Children fills such a list from the live interfaces in child
// order, Question builds the one expected for a question, and each test sets the two side by side
// after some input.
struct Child {
    QAccessible::Role Role;
    QString Name;
    bool Checked;
    bool Disabled;
    bool operator==(const Child&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails. The role goes out as
// its number, and the two states are named only when set.
void PrintTo(const Child& Read, std::ostream* Out)
{
    *Out << "{role " << Read.Role << ", \"" << Read.Name.toStdString() << "\""
         << (Read.Checked ? ", checked" : "") << (Read.Disabled ? ", disabled" : "") << "}";
}

// Qt's accessibility cache owns the interface, so callers must not delete it.
QAccessibleInterface* WindowOf(QuizWindow& Window)
{
    return QAccessible::queryAccessibleInterface(&Window.Window());
}

std::vector<Child> Children(QuizWindow& Window)
{
    QAccessibleInterface* window = WindowOf(Window);
    std::vector<Child> read;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        read.push_back({ child->role(), child->text(QAccessible::Name), child->state().checked != 0,
            child->state().disabled != 0 });
    }
    return read;
}

const QString Credit = QStringLiteral("Школьный тест, версия 1.0");

std::vector<Child> Question(int Number, int Checked, const QString& Button)
{
    std::vector<Child> children { { QAccessible::StaticText,
        QStringLiteral("Вопрос %1").arg(Number), false, false } };
    for (int a = 1; a <= 4; ++a)
        children.push_back({ QAccessible::RadioButton,
            QStringLiteral("Ответ %1.%2").arg(Number).arg(a), a == Checked, false });
    children.push_back({ QAccessible::Button, Button, false, Checked == 0 });
    children.push_back({ QAccessible::Paragraph, Credit, false, false });
    return children;
}

const QString Next = QStringLiteral("следующий вопрос");

TEST(AccessibleTree, QuestionOneThenAKeyChecksItsAnswer)
{
    QuizWindow window(MarkedQuizLines({ 1, 1, 1, 1, 1, 1, 1, 1 }));
    EXPECT_EQ(WindowOf(window)->role(), QAccessible::Window);
    EXPECT_EQ(WindowOf(window)->text(QAccessible::Name), QStringLiteral("Тест"));
    EXPECT_EQ(Children(window), Question(1, 0, Next));
    window.Key(Qt::Key_3);
    EXPECT_EQ(Children(window), Question(1, 3, Next));
    // A strip's box on the screen is where the window draws it.
    const QRect strip = WindowOf(window)->child(3)->rect();
    // child(3) is strip 3, because index 0 is the question's text.
    EXPECT_EQ(strip.size(), QSize(AnswerLabelWidth, AnswerLabelHeight));
    // rect() is in screen coordinates, so it is mapped back into the window before the comparison.
    EXPECT_EQ(
        window.Window().mapFromGlobal(strip.topLeft()), QPoint(AnswerLabelLeft, AnswerLabelTop(3)));
}

TEST(AccessibleTree, ARadioButtonsActionChoosesItAsAClickDoes)
{
    QuizWindow window(MarkedQuizLines({ 1, 1, 1, 1, 1, 1, 1, 1 }));
    QAccessibleActionInterface* action = WindowOf(window)->child(2)->actionInterface();
    ASSERT_NE(action, nullptr);
    // No pointer or key event is sent here: the choice must come from the accessible action alone.
    action->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(window.StripColor(2), Yellow);
    EXPECT_EQ(Children(window), Question(1, 2, Next));
}

TEST(AccessibleTree, TheFaceIsAPictureNamedByItsHintAndTheStripsAreGone)
{
    QuizWindow window(MarkedQuizLines({ 1, 1, 1, 1, 1, 1, 1, 1 }));
    // Taken while the strip still exists. The id can be looked up after the strip is gone, whereas
    // a kept interface pointer would dangle.
    const QAccessible::Id strip = QAccessible::uniqueId(WindowOf(window)->child(1));
    for (int n = 1; n <= QuestionsPerQuiz; ++n)
        window.Answer(1);
    // Two children are left: the question, the strips and the button must no longer be listed,
    // while the credit line stays.
    const std::vector<Child> face { { QAccessible::Graphic, QStringLiteral("МОЛОДЦЫ!"), false,
                                        false },
        { QAccessible::Paragraph, Credit, false, false } };
    EXPECT_EQ(Children(window), face);
    // An id whose interface has been removed from Qt's cache yields null.
    EXPECT_EQ(QAccessible::accessibleInterface(strip), nullptr);
}
}
