// The editor's fields as a screen reader reads them and a teacher sees them, in Russian: each
// field named by the label shown beside it, the list of questions named, and the preview a
// picture named by the question it shows, offscreen through Qt's accessibility in process.
#include "EditorOnSample.h"
#include "MoCatalogue.h"
#include "QtFormPeer.h"
#include "RussianCatalogue.h"
#include "Translate.h"
#include "WholeFiles.h"

#include <QAccessible>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {
// Asks Qt's accessibility interface of a control's widget what a screen reader would be told, and
// holds it against the label's text or the document. The fixture installs the Russian catalogue,
// then shows the editor on the sample quiz; each test reaches the controls through Editor().
// NameOf and RoleOf go from a control to its peer, from the peer to its widget, and from there to
// the interface. InkIn checks the other side, that the label is really drawn, by counting dark
// pixels.
QString NameOf(const TControl* Control)
{
    QAccessibleInterface* read
        = QAccessible::queryAccessibleInterface(dynamic_cast<QWidget*>(Control->WindowPeer()));
    return read != nullptr ? read->text(QAccessible::Name) : QString();
}

QAccessible::Role RoleOf(const TControl* Control)
{
    QAccessibleInterface* read
        = QAccessible::queryAccessibleInterface(dynamic_cast<QWidget*>(Control->WindowPeer()));
    // A control without an accessibility interface reads as NoRole, so the comparison fails
    // instead of a null being followed.
    return read != nullptr ? read->role() : QAccessible::NoRole;
}

// RussianCatalogue is the first base, so it is built before m_Sample makes the editor and
// destroyed after it; the captions the editor sets while it is being built need the translation
// already there.
class EditorLabels : private RussianCatalogue, public ::testing::Test {
protected:
    EditorLabels()
        : m_Sample(EXAMPLES_DIR "/test.txt", {})
    {
        QWidget& window = QtWindowOf(Editor());
        // GoogleTest's fatal assertions cannot be used in a constructor, so a window that never
        // shows is reported by throwing, and the test body does not run.
        if (!QTest::qWaitForWindowExposed(&window))
            throw std::runtime_error("the editor was never shown");
    }
    EditorForm& Editor() const { return m_Sample.Editor(); }
    // How many dark pixels the window shows in a label's box.
    int InkIn(const TLabel* Label) const
    {
        auto& form = dynamic_cast<QtFormPeer&>(QtWindowOf(Editor()));
        const QImage shown = form.grab().toImage();
        const TRect& box = Label->BoundsRect();
        int ink = 0;
        // The label's box is counted from the top of the client area while the grab covers the
        // whole window, hence ClientTop added to y. Black has a grey value of 0 and counts; a mid
        // grey of 128 does not.
        for (int y = box.Top; y < box.Top + box.Height; ++y)
            for (int x = box.Left; x < box.Left + box.Width; ++x)
                ink += qGray(shown.pixel(x, y + form.ClientTop())) < 96 ? 1 : 0;
        return ink;
    }

    EditorOnSample m_Sample;
};

TEST_F(EditorLabels, EachFieldIsNamedByTheLabelShownForIt)
{
    struct Field {
        const TLabel* Label;
        const char* Text;
        const TControl* Named;
    };
    // The two headings without a control stand over groups of four; those fields and marks are
    // checked by their numbered names in the loop further down.
    const Field fields[] = {
        { Editor().QuestionLabel, "Вопрос", Editor().QuestionText },
        { Editor().AnswersLabel, "Ответы", nullptr },
        { Editor().CorrectLabel, "Правильный ответ", nullptr },
        { Editor().ProblemsLabel, "Замечания", Editor().ProblemList },
    };
    for (const Field& field : fields) {
        SCOPED_TRACE(field.Text);
        ASSERT_NE(field.Label, nullptr);
        EXPECT_EQ(field.Label->Accessible().Name, field.Text);
        EXPECT_GT(InkIn(field.Label), 20) << "the label shows";
        if (field.Named != nullptr) {
            EXPECT_EQ(NameOf(field.Named), QString::fromUtf8(field.Text));
        }
    }
    for (int answer = 1; answer <= 4; ++answer) {
        EXPECT_EQ(
            NameOf(Editor().Answers[size_t(answer - 1)]), QStringLiteral("Ответ %1").arg(answer));
        EXPECT_EQ(NameOf(Editor().Marks[size_t(answer - 1)]),
            QStringLiteral("Правильный ответ %1").arg(answer));
    }
    EXPECT_EQ(NameOf(Editor().Questions), QStringLiteral("Вопросы"));
}

TEST_F(EditorLabels, TheRightAnswerMarksAreRadioButtonsTellingWhichIsChosen)
{
    Editor().ShowQuestion(1);
    int chosen = 0;
    for (size_t i = 0; i < Editor().Marks.size(); ++i) {
        SCOPED_TRACE(i + 1);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(
            dynamic_cast<QWidget*>(Editor().Marks[i]->WindowPeer()));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->role(), QAccessible::RadioButton);
        EXPECT_TRUE(read->state().checkable);
        EXPECT_EQ(bool(read->state().checked), Editor().Marks[i]->Checked());
        chosen += read->state().checked ? 1 : 0;
    }
    EXPECT_EQ(chosen, 1) << "the sample's first question has its right answer marked";
}

TEST_F(EditorLabels, ThePreviewIsAPictureNamedByTheQuestionItShows)
{
    EXPECT_EQ(RoleOf(Editor().Preview), QAccessible::Graphic);
    // Two questions, so that a name left over from the first one fails at the second.
    for (const int question : { 1, 5 }) {
        Editor().ShowQuestion(question);
        EXPECT_EQ(
            NameOf(Editor().Preview).toStdString(), Editor().Document().Question(question).Text);
    }
    // Two empty texts would have compared equal above.
    EXPECT_FALSE(NameOf(Editor().Preview).isEmpty());
}
}
