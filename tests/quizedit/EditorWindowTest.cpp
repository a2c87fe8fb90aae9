// The editor driven through its window with real Qt events, offscreen: what the teacher types
// shows at once in the student's window beside it, pixel for pixel as the real program shows the
// saved quiz; the mark, the problems and closing with changes as the teacher meets them; the
// preview and the page for a browser written from the File menu as quizpack writes them.
#include "AnswerLabels.h"
#include "DocumentFiles.h"
#include "DocumentSamples.h"
#include "EditorForm.h"
#include "EditorOnSample.h"
#include "EditorScenarioChecks.h"
#include "EditorSystem.h"
#include "FolderNames.h"
#include "MoCatalogue.h"
#include "PdfPictures.h"
#include "QtFileMenu.h"
#include "QtFormPeer.h"
#include "QtModalAnswers.h"
#include "QuizPageSlot.h"
#include "QuizReader.h"
#include "QuizWindow.h"
#include "QuizpackRun.h"
#include "RowName.h"
#include "RussianCatalogue.h"
#include "StudentPreview.h"
#include "TApplication.h"
#include "TMainMenu.h"
#include "TemporaryFolder.h"
#include "Translate.h"
#include "Unit1.h"
#include "WholeFiles.h"
#include "Windows1251Text.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
// Drives the editor by sending Qt key and mouse events to the widgets behind its controls, then
// compares the document, the screen and the files written with an independent result: a student
// window made anew, or what quizpack writes of the same saved quiz. The EditorWindow fixture holds
// the shown editor and the gestures, and the other editor fixtures build on it. A modal window
// runs its own event loop inside the call that opens it, so its answers are queued in a
// ModalAnswers before the action that opens it. Questions, answers and marks are counted from 1 in
// the gestures, from 0 in the control arrays.
template <class Widget> Widget& WidgetOf(const TControl* Control)
{
    // The reference form of dynamic_cast throws std::bad_cast when the peer is another kind of
    // widget, so a wrong pairing of control and type ends the test at once.
    return dynamic_cast<Widget&>(*Control->WindowPeer());
}

// Types Text into Widget as a keyboard does, a key press and release for each character; the
// letters beyond ASCII with their own key codes (Qt's are the upper case's code points).
void TypeText(QWidget& Widget, const QString& Text)
{
    for (const QChar character : Text) {
        // A Cyrillic "е" (U+0435) is sent with the key code 0x0415, that of "Е", while the text
        // sent beside it stays lower case, and the text is what the field inserts.
        const auto key = Qt::Key(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, &Widget, key, QString(character), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, &Widget, key, QString(character), Qt::NoModifier);
    }
}

// The student window's question box and its four strips.
std::vector<QRect> QuestionAndStrips()
{
    // A QRect's right and bottom are its last pixels, so this box covers x from 24 to 656 and y
    // from 24 to 136; loops over these areas therefore run up to and including them.
    std::vector<QRect> areas { QRect(24, 24, 633, 113) };
    for (int strip = 1; strip <= 4; ++strip)
        areas.emplace_back(
            AnswerLabelLeft, AnswerLabelTop(strip), AnswerLabelWidth, AnswerLabelHeight);
    return areas;
}

// Presses Enter in a file dialog's name field, taking the name it offers; keeps the dialog's
// folder and name in Offered.
ModalAnswers::Step AcceptFileDialog(QString* Offered = nullptr)
{
    // The step answers false for a window that is not a file dialog and leaves it untouched.
    // Offered is kept as a pointer, so the caller's string must outlive the dialog.
    return [Offered](QWidget& Modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&Modal);
        if (dialog == nullptr)
            return false;
        // The key is sent from the event loop after the step has returned. The dialog is the
        // timer's context, so the call is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, dialog, [dialog, Offered] {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            if (Offered != nullptr)
                *Offered = dialog->directory().filePath(name->text());
            // Enter closes the dialog, so the folder and the name are read before it.
            QTest::keyClick(name, Qt::Key_Return);
        });
        return true;
    };
}

// Types Name into a file dialog's name field, over what it offers, and presses Enter; keeps the
// path chosen in Chosen.
ModalAnswers::Step SaveFileDialogAs(QString Name, QString* Chosen)
{
    // Name is captured by value because the step runs after this function has returned; Chosen is
    // a pointer to the caller's string, which has to live until the dialog is answered.
    return [Name, Chosen](QWidget& Modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&Modal);
        if (dialog == nullptr)
            return false;
        QTimer::singleShot(0, dialog, [dialog, Name, Chosen] {
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(field, nullptr);
            // With everything selected, the first character typed replaces the name the dialog
            // offers; otherwise the two would run together.
            field->selectAll();
            QTest::keyClicks(field, Name);
            *Chosen = dialog->directory().filePath(Name);
            QTest::keyClick(field, Qt::Key_Return);
        });
        return true;
    };
}

// The editor on a copy of the sample quiz in a folder of its own, shown and active, with its own
// application object; the quiz page is BrowserProgram.
class EditorWindow : public ::testing::Test {
protected:
    // Services() is called while m_Sample is being built and hands out a callback holding this
    // object, so it may touch only the members declared before m_Sample.
    explicit EditorWindow(std::string_view BrowserProgram = BuiltQuizPage(),
        const std::filesystem::path& Sample = EXAMPLES_DIR "/test.txt")
        : m_Sample(Sample, Services(BrowserProgram))
    {
        QWidget& window = QtWindowOf(Editor());
        // Being active matters besides being shown: CtrlKey sends to the application's focused
        // widget, and there is none while no window is active.
        if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowActive(&window))
            throw std::runtime_error("the editor was never shown active");
    }

    EditorForm& Editor() const { return m_Sample.Editor(); }
    std::string QuizPath() const { return m_Sample.QuizPath(); }
    const std::filesystem::path& Folder() const { return m_Sample.Folder().Path(); }

    // The leading :: picks the free function; inside the class the bare name would find this
    // member, which takes one argument.
    void ChooseFromFileMenu(const QString& Caption) { ::ChooseFromFileMenu(Editor(), Caption); }

    // What the teacher meets choosing Command once the quiz as edited is saved: the file dialog,
    // whose offered name is taken, then the box that says what was written.
    struct Taken {
        std::string Offered;
        std::string Told;
    };
    Taken SaveAndTakeTheOfferedName(const QString& Command)
    {
        // Saving first puts the edits on disk, so that what quizpack later makes from the file can
        // be compared with what the editor makes from its document.
        CtrlKey(Qt::Key_S);
        QString offered;
        QString told;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // The order is the order the windows open in: the file dialog, then the box with the news.
        // The steps write into the three locals above, which outlive both windows.
        ModalAnswers answers(
            { AcceptFileDialog(&offered), PressInBox(QMessageBox::Ok, &told, &icon) });
        ChooseFromFileMenu(Command);
        // Expectations that do not stop, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(answers.AllAnswered());
        EXPECT_EQ(icon, QMessageBox::Information) << "news in another box";
        return { offered.toStdString(), told.toStdString() };
    }

    // What the quizpack program's Command writes of the saved quiz, as Name in the folder.
    std::string QuizpackWrites(const std::string& Command, const std::string& Name) const
    {
        const std::filesystem::path made = Folder() / Name;
        // The program reads the quiz from the file, not from the editor, so unsaved edits are
        // missing from its result. Callers save first.
        const QuizpackResult run = RunQuizpack({ Command, QuizPath(), "-o", made.string() });
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        return ReadWholeFile(made);
    }

    // A key with Ctrl held, sent to the focused widget of the editor's window, as typed.
    void CtrlKey(Qt::Key Key)
    {
        // With no widget focused the key goes to the window itself, so a shortcut can still be
        // reached.
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : &QtWindowOf(Editor()), Key, Qt::ControlModifier);
    }

    void ChooseQuestion(int Number)
    {
        auto& list = WidgetOf<QListWidget>(Editor().Questions);
        // visualItemRect counts from the viewport, so the viewport and not the list gets the
        // click. The row has to be in view, or its centre would fall outside. Question 3 is row 2.
        const QRect item = list.visualItemRect(list.item(Number - 1));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, item.center());
    }

    // Clicks into answer Index's field, at its end, and types Text.
    void TypeIntoAnswer(int Index, const QString& Text)
    {
        auto& field = WidgetOf<QLineEdit>(Editor().Answers[size_t(Index - 1)]);
        QTest::mouseClick(&field, Qt::LeftButton, {}, field.rect().center());
        // The click in the middle of the field gives it the focus but may set the cursor inside
        // the text; End moves it behind the last character, so Text is appended.
        QTest::keyClick(&field, Qt::Key_End);
        TypeText(field, Text);
    }

    void ClearAnswer(int Index)
    {
        auto& field = WidgetOf<QLineEdit>(Editor().Answers[size_t(Index - 1)]);
        QTest::mouseClick(&field, Qt::LeftButton, {}, field.rect().center());
        // Emptied by keys and not through the control, so the editor hears of it as it hears of
        // the teacher's typing.
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&field, Qt::Key_Delete);
    }

    void TypeIntoQuestion(const QString& Text)
    {
        auto& field = WidgetOf<QPlainTextEdit>(Editor().QuestionText);
        QTest::mouseClick(field.viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        // Ctrl+End goes to the end of the whole text; End alone would stop at the end of the first
        // line when the question has several.
        QTest::keyClick(&field, Qt::Key_End, Qt::ControlModifier);
        TypeText(field, Text);
    }

    void ClickMark(int Index)
    {
        auto& mark = WidgetOf<QRadioButton>(Editor().Marks[size_t(Index - 1)]);
        // The click lands 6 pixels from the left edge, on the indicator. The middle of a wide
        // button may lie outside the part that takes clicks.
        QTest::mouseClick(&mark, Qt::LeftButton, {}, QPoint(6, mark.height() / 2));
    }

    // What the editor's window shows of the student's window.
    QImage PreviewPicture() const
    {
        // The student's picture starts to the right of the margin that holds the mark, and is 688
        // by 446 at full size, so comparing it pixel for pixel needs the preview at a scale of
        // 100. RGB32 gives both sides of a comparison one format, as QImages of different formats
        // are not equal.
        const QRect box = QtWindowBox(*Editor().Preview);
        return QtWindowOf(Editor())
            .grab(QRect(box.left() + Editor().Preview->MarginLeft(), box.top(), 688, 446))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // The margin beside it, where the mark is.
    QImage MarkMargin() const
    {
        // The same box and height as PreviewPicture, so a y in the student's window is the same y
        // here.
        const QRect box = QtWindowBox(*Editor().Preview);
        return QtWindowOf(Editor())
            .grab(QRect(box.left(), box.top(), Editor().Preview->MarginLeft(), 446))
            .toImage();
    }

    QStringList ShownProblems() const
    {
        auto& list = WidgetOf<QListWidget>(Editor().ProblemList);
        QStringList lines;
        for (int row = 0; row < list.count(); ++row)
            lines << list.item(row)->text();
        return lines;
    }

    // The quiz bytes of each start, in order. This and m_Start are declared before m_Sample, so
    // they exist when the editor gets its services and are still there while it is destroyed.
    std::vector<std::string> m_Tried;
    // What the start does besides: nothing unless a test starts a program.
    std::function<void(const std::string& Bytes)> m_Start;

private:
    // The editor's services, the student program's start recorded in m_Tried.
    EditorServices Services(std::string_view BrowserProgram)
    {
        EditorServices services;
        // The bytes are recorded before the start, so a test sees them whether or not it starts a
        // program. An empty std::function throws when called, hence the check of m_Start.
        services.TryQuiz = [this](const std::string& Bytes) {
            m_Tried.push_back(Bytes);
            if (m_Start)
                m_Start(Bytes);
        };
        services.BrowserProgram = BrowserProgram;
        return services;
    }

    // Last among the members: its initializer needs the others ready, and it goes before them.
    EditorOnSample m_Sample;
};

// The editor's scenarios shared with the other backends, driven with Qt's events.
class EditorScenario : public EditorWindow,
                       public EditorScenarios::DrivenEditor,
                       public ::testing::WithParamInterface<EditorScenarios::Scenario> {
protected:
    using Met = EditorScenarios::Met;
    using Reply = EditorScenarios::Reply;

    // The overrides share their names with the fixture's methods, so they call them by
    // EditorWindow::. A call without it would come back to the override with the same arguments
    // and never end.
    EditorForm& Editor() const override { return EditorWindow::Editor(); }
    std::filesystem::path Folder() const override { return EditorWindow::Folder(); }

    void ChooseQuestion(int Number) override { EditorWindow::ChooseQuestion(Number); }
    void TypeIntoQuestion(const std::string& Text) override
    {
        EditorWindow::TypeIntoQuestion(QString::fromStdString(Text));
    }
    void ReplaceQuestion(const std::string& Text) override
    {
        auto& field = WidgetOf<QPlainTextEdit>(Editor().QuestionText);
        QTest::mouseClick(field.viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        // The whole text is selected and the first character typed replaces it, so Text has to
        // hold at least one character.
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        TypeText(field, QString::fromStdString(Text));
    }
    void TypeIntoAnswer(int Number, const std::string& Text) override
    {
        EditorWindow::TypeIntoAnswer(Number, QString::fromStdString(Text));
    }
    void ClearAnswer(int Number) override { EditorWindow::ClearAnswer(Number); }
    void ClickMark(int Number) override { EditorWindow::ClickMark(Number); }

    std::vector<Met> FromFileMenu(
        const std::string& Caption, const std::vector<Reply>& Replies) override
    {
        return Answering(Replies, [&] { ChooseFromFileMenu(QString::fromStdString(Caption)); });
    }
    std::vector<Met> PressPackButton(const std::vector<Reply>& Replies) override
    {
        return Answering(Replies, [&] {
            QTest::mouseClick(&WidgetOf<QPushButton>(Editor().PackButton), Qt::LeftButton);
        });
    }
    std::vector<Met> Close(const std::vector<Reply>& Replies) override
    {
        // close() asks about unsaved changes before it returns, so the replies must already be
        // waiting when it is called.
        return Answering(Replies, [&] { QtWindowOf(Editor()).close(); });
    }

    std::string Title() const override { return QtWindowOf(Editor()).windowTitle().toStdString(); }
    std::string QuestionLine(int Number) const override
    {
        return WidgetOf<QListWidget>(Editor().Questions).item(Number - 1)->text().toStdString();
    }
    int ChosenLine() const override
    {
        // Qt counts rows from 0 and gives -1 for none, which comes out here as questions from 1
        // and 0 for none chosen.
        return WidgetOf<QListWidget>(Editor().Questions).currentRow() + 1;
    }
    std::vector<std::string> Problems() const override
    {
        std::vector<std::string> lines;
        for (const QString& line : ShownProblems())
            lines.push_back(line.toStdString());
        return lines;
    }
    bool WindowShown() const override { return QtWindowOf(Editor()).isVisible(); }
    bool MarkChecked(int Number) const override
    {
        return WidgetOf<QRadioButton>(Editor().Marks[size_t(Number - 1)]).isChecked();
    }
    bool RedMarkBeside(int Number) const override
    {
        // One pixel decides: 20 to the left of the margin's right edge, halfway down the strip of
        // that answer. It must be exactly the mark's red, so a mark drawn elsewhere or with a
        // softened pixel there does not count.
        const QImage margin = MarkMargin();
        return margin.pixelColor(
                   margin.width() - 20, AnswerLabelTop(Number) + AnswerLabelHeight / 2)
            == QColor(200, 0, 0);
    }
    int PreviewDifferencesFromTheStudentWindow() override
    {
        // The preview is taken before the quiz is packed and the student's window opened, so it is
        // what the editor showed after the last edit.
        const QImage preview = PreviewPicture();
        const StudentsQuiz saved = PackForStudents(Editor().Document(), Folder().string(), true);
        // Minus one cannot be mistaken for a count, which is 0 for equal pictures.
        if (!saved.Written)
            return -1;
        // The student's window gets the bytes read back from the written file, so the comparison
        // also covers the packing.
        const auto student = QuizWindow::WithFileBytes(ReadWholeFile(saved.File));
        // The student's window moves on only by answering: for question 3 it answers twice, for
        // question 1 not at all. Which answer is given does not matter to the question shown next.
        for (int question = 1; question < Editor().CurrentQuestion(); ++question)
            student->Answer(1);
        const QImage shown = student->Grab().convertToFormat(QImage::Format_RGB32);
        int differing = 0;
        // Only the question box and the four strips are compared; pixels outside them are not
        // counted.
        for (const QRect& area : QuestionAndStrips())
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    differing += preview.pixel(x, y) != shown.pixel(x, y) ? 1 : 0;
        return differing;
    }
    bool Eventually(const std::function<bool()>& Condition) override
    {
        // Qt's events are handled while it waits, for at most 5000 milliseconds, so a condition
        // that depends on a timer can come true.
        return QTest::qWaitFor(Condition, 5000);
    }

private:
    // Runs Act with each modal window it opens answered by the next reply.
    std::vector<Met> Answering(const std::vector<Reply>& Replies, const std::function<void()>& Act)
    {
        // Shared between this function and the steps, since each step and its pending timer call
        // are copied around as functions of their own.
        auto met = std::make_shared<std::vector<Met>>();
        std::vector<ModalAnswers::Step> steps;
        for (const Reply& reply : Replies)
            steps.push_back(Answer(reply, met, Folder()));
        // Has to live across Act(): the modal windows open and are answered inside that call.
        ModalAnswers answers(std::move(steps));
        Act();
        return *met;
    }

    // A name is typed as a path in Folder: a new quiz's dialog starts where Qt says, which in
    // one process is the folder of the dialog before it, maybe an earlier test's, gone since.
    static ModalAnswers::Step Answer(const Reply& With,
        const std::shared_ptr<std::vector<Met>>& Seen, const std::filesystem::path& Folder)
    {
        using EditorScenarios::Answer;
        // Worked out now and captured by value below, because With belongs to the caller. The
        // default also takes the two file dialog answers, for which the button is not used.
        const auto button = [&With] {
            switch (With.With) {
            case Answer::Yes:
                return QMessageBox::Yes;
            case Answer::No:
                return QMessageBox::No;
            case Answer::Cancel:
                return QMessageBox::Cancel;
            default:
                return QMessageBox::Ok;
            }
        }();
        if (With.With == Answer::GiveUpDialog || With.With == Answer::NameInDialog) {
            // An absolute path, so the folder the dialog starts in does not decide where the file
            // goes.
            const QString name = With.Name.empty()
                ? QString()
                : QString::fromStdString((Folder / With.Name).string());
            return [name, Seen, giveUp = With.With == Answer::GiveUpDialog](QWidget& Modal) {
                auto* dialog = qobject_cast<QFileDialog*>(&Modal);
                if (dialog == nullptr)
                    return false;
                // A file dialog is recorded with an empty text and the folder it opened in, a
                // message box with its text alone, so a scenario can tell the two apart.
                Seen->push_back({ {}, dialog->directory().absolutePath().toStdString() });
                QTimer::singleShot(0, dialog, [dialog, name, giveUp] {
                    if (giveUp) {
                        // Escape rejects the dialog, and nothing is typed before it.
                        QTest::keyClick(dialog, Qt::Key_Escape);
                        return;
                    }
                    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    ASSERT_NE(field, nullptr);
                    field->selectAll();
                    QTest::keyClicks(field, name);
                    QTest::keyClick(field, Qt::Key_Return);
                });
                return true;
            };
        }
        return [button, Seen](QWidget& Modal) {
            auto* box = qobject_cast<QMessageBox*>(&Modal);
            if (box == nullptr)
                return false;
            Seen->push_back({ box->text().toStdString() });
            // Clicked once the box runs its event loop; the box must carry the button the reply
            // names.
            QTimer::singleShot(
                0, box, [box, button] { QTest::mouseClick(box->button(button), Qt::LeftButton); });
            return true;
        };
    }
};

TEST_P(EditorScenario, GoesAsTheRowSays) { EditorScenarios::ExpectTheScenario(*this, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Rows, EditorScenario, ::testing::ValuesIn(EditorScenarios::Scenarios()), RowName());

TEST_F(EditorWindow, AClickOnAProblemGoesToItsField)
{
    ChooseQuestion(5);
    // The answer is emptied at question 5 and the editor then goes back to question 1, so the
    // click has to change the question as well as the focus.
    ClearAnswer(4);
    ChooseQuestion(1);
    auto& list = WidgetOf<QListWidget>(Editor().ProblemList);
    // Matched exactly, since other problems can contain the same words. The text is the one shown
    // without a translation.
    const auto found
        = list.findItems(QStringLiteral("answer 4 of question 5 is empty"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(found[0]).center());
    EXPECT_EQ(Editor().CurrentQuestion(), 5);
    EXPECT_TRUE(WidgetOf<QLineEdit>(Editor().Answers[3]).hasFocus());
}

// A quiz the editor reads but does not write back in its own form: the first save asks for a
// plain source's name, writes the quiz there and leaves the file it came from as it was.
struct NotASourceCase {
    const char* Name;
    // A function, so the file is read or the text made only when the row's test is built, not when
    // the rows are listed.
    std::function<std::string()> Bytes;
    QuizFileKind Kind;
    // What the plain source saved from the edited quiz holds, when the row knows it to the byte.
    std::function<std::string(const DocumentQuiz& Edited)> Saved;
};

void PrintTo(const NotASourceCase& Row, std::ostream* Out) { *Out << Row.Name; }

// The row's file, written where the editor's fixture copies its sample from.
class NotASourceFile {
protected:
    // The process number and the row's name keep apart test runs going on side by side and the
    // rows within one run.
    explicit NotASourceFile(const NotASourceCase& Row)
        : m_Path(std::filesystem::temp_directory_path()
            / ("editor-not-a-source-" + std::to_string(::getpid()) + "-" + Row.Name))
    {
        WriteWholeFile(m_Path, Row.Bytes());
    }
    ~NotASourceFile() { std::filesystem::remove(m_Path); }
    const std::filesystem::path m_Path;
};

// The order of the bases matters: NotASourceFile writes the file before EditorWindow copies it
// into its own folder, and since bases are destroyed in reverse, removes it only after the editor
// is gone.
class EditorWindowOnNotASource : public ::testing::WithParamInterface<NotASourceCase>,
                                 private NotASourceFile,
                                 public EditorWindow {
protected:
    EditorWindowOnNotASource()
        : NotASourceFile(GetParam())
        , EditorWindow(BuiltQuizPage(), m_Path)
    {
    }
};

TEST_P(EditorWindowOnNotASource, TheFirstSaveAsksWhereWritesTheSourceAndLeavesTheFileAsItWas)
{
    // QuizPath() is the fixture's copy, the file the editor has open, and not m_Path.
    const std::string original = ReadWholeFile(QuizPath());
    ASSERT_EQ(Editor().Document().FileKind(), GetParam().Kind);
    TypeIntoAnswer(1, QStringLiteral(" ещё"));
    ASSERT_TRUE(Editor().Document().IsDirty());
    QString chosen;
    // One answer only: the save is expected to ask for a name and to open nothing after it.
    ModalAnswers answers({ SaveFileDialogAs(QStringLiteral("edited.txt"), &chosen) });
    ChooseFromFileMenu(QStringLiteral("&Save"));
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_NE(chosen.toStdString(), QuizPath());
    // Compared inside EXPECT_TRUE, so a failure prints the message and not the bytes of a packed
    // quiz.
    EXPECT_TRUE(ReadWholeFile(QuizPath()) == original) << "the file it came from was changed";
    const DocumentQuiz edited = Editor().Document().Quiz();
    EXPECT_TRUE(edited[0].Answers[0].ends_with(" ещё"));
    // Read back from disk, so both the kind and the content are those of the file and not of the
    // document in memory.
    const OpenedDocument saved = OpenQuizDocument(chosen.toStdString());
    EXPECT_EQ(saved.Document.FileKind(), QuizFileKind::Plain);
    EXPECT_TRUE(saved.Document.Quiz() == edited);
    // The packed row leaves Saved empty, and an empty std::function is false, so for it only the
    // quiz read back is compared.
    if (GetParam().Saved) {
        EXPECT_EQ(ReadWholeFile(chosen.toStdString()), GetParam().Saved(edited));
    }
    // From here on the document belongs to the new file: it is clean, has a name to save under,
    // and the next save would go there.
    EXPECT_FALSE(Editor().Document().IsDirty());
    EXPECT_FALSE(Editor().Document().NeedsFileName());
    EXPECT_EQ(Editor().Document().File(), chosen.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Files, EditorWindowOnNotASource,
    ::testing::Values(NotASourceCase { "Packed", [] { return ReadWholeFile(EXAMPLES_DIR "/test"); },
                          QuizFileKind::Packed, {} },
        NotASourceCase { "AikenBank", [] { return AikenText(SampleQuiz()); }, QuizFileKind::Aiken,
            [](const DocumentQuiz& Edited) { return PlainText(Edited, "\n", "\n"); } }),
    RowName());

TEST_F(EditorWindow, CtrlPageDownAndUpMoveBetweenTheQuestions)
{
    // Nothing is typed; the click puts the focus in an answer's field, so the keys are tried from
    // where the teacher would be typing.
    TypeIntoAnswer(1, QStringLiteral(""));
    CtrlKey(Qt::Key_PageDown);
    CtrlKey(Qt::Key_PageDown);
    EXPECT_EQ(Editor().CurrentQuestion(), 3);
    EXPECT_EQ(WidgetOf<QListWidget>(Editor().Questions).currentRow(), 2);
    EXPECT_EQ(WidgetOf<QLineEdit>(Editor().Answers[0]).text().toStdString(),
        Editor().Document().Question(3).Answers[0]);
    // From question 3 the three presses go to 2, to 1, and round to 8, the last of the sample's
    // eight questions.
    CtrlKey(Qt::Key_PageUp);
    CtrlKey(Qt::Key_PageUp);
    CtrlKey(Qt::Key_PageUp);
    EXPECT_EQ(Editor().CurrentQuestion(), 8);
}

TEST_F(EditorWindow, CtrlSSavesTheSourceAsItIsEdited)
{
    ChooseQuestion(2);
    TypeIntoAnswer(3, QStringLiteral(" ещё"));
    ASSERT_TRUE(Editor().Document().IsDirty());
    CtrlKey(Qt::Key_S);
    EXPECT_FALSE(Editor().Document().IsDirty());
    // The first comparison would also pass if the edit had never reached the document; the search
    // of the file's text for the typed word rules that out.
    EXPECT_EQ(OpenQuizDocument(QuizPath()).Document.Quiz(), Editor().Document().Quiz());
    EXPECT_NE(ReadWholeFile(QuizPath()).find("ещё"), std::string::npos);
}

TEST_F(EditorWindow, TryItStartsTheStudentProgramOnTheQuizAsEdited)
{
    TypeIntoAnswer(1, QStringLiteral("!"));
    QTest::mouseClick(&WidgetOf<QPushButton>(Editor().TryButton), Qt::LeftButton);
    ASSERT_EQ(m_Tried.size(), 1u);
    // Read as the student program reads its "test": the edit is there, the rest as saved.
    QuizReader reader(QuizFileSource::Bytes(m_Tried[0]));
    // The file must be opened before a question can be read.
    reader.OpenQuizFile();
    const QuizQuestion first = reader.ReadQuestion();
    // The document holds UTF-8 and the packed quiz Windows-1251, so the expected answer is
    // converted before it is compared.
    EXPECT_EQ(first.Answer(1), Cp1251(Editor().Document().Question(1).Answers[0]));
    EXPECT_EQ(first.Answer(1).back(), '!');
    EXPECT_EQ(first.Answer(2), Cp1251(Editor().Document().Question(1).Answers[1]));
}

// The start the editor's program makes, on a stand-in for the student program that keeps the
// "test" it finds in its working folder, that folder's mode and its name.
TEST_F(EditorWindow, TryItStartsTheProgramOnItsOwnTestInAPrivateFolder)
{
    const std::filesystem::path kept = Folder() / "kept";
    std::filesystem::create_directory(kept);
    // Holds an opening quote that each use closes: to + "test'" gives '<folder>/kept/test' in the
    // script, so spaces in the folder's path do no harm.
    const std::string to = "'" + kept.string() + "/";
    const std::filesystem::path program = Folder() / "student-program";
    // The commands are joined by &&, and the file named folder comes last and by a rename. Once it
    // exists it is complete, and test and mode were written before it; the wait below relies on
    // that.
    WriteWholeFile(program,
        "#!/bin/sh\ncp test " + to + "test' && stat -c %a . > " + to + "mode' && pwd > " + to
            + "folder.part' && mv " + to + "folder.part' " + to + "folder'\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    // Set after the fixture is built, which works because the callback looks at m_Start at each
    // start. The program's path is copied into the function, as it is called later.
    m_Start = [program](const std::string& Bytes) { StartStudentProgram(program.string(), Bytes); };

    TypeIntoAnswer(1, QStringLiteral("!"));
    QTest::mouseClick(&WidgetOf<QPushButton>(Editor().TryButton), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&kept] { return std::filesystem::exists(kept / "folder"); }))
        << "the program was never started";
    ASSERT_EQ(m_Tried.size(), 1u);
    EXPECT_TRUE(ReadWholeFile(kept / "test") == m_Tried[0]) << "it found another test";
    // The mode in octal as stat prints it: 700 lets the owner read, write and enter, and nobody
    // else.
    EXPECT_EQ(ReadWholeFile(kept / "mode"), "700\n") << "the folder is open to others";
    std::string folder = ReadWholeFile(kept / "folder");
    // Drops the newline pwd ends with, without which the path would name a folder that does not
    // exist and the wait below would pass at once.
    folder.erase(folder.find_last_not_of('\n') + 1);
    EXPECT_NE(std::filesystem::path(folder), Folder());
    // The event loop has to run for the editor's process to learn that the program has ended, so
    // this waits instead of looking once.
    EXPECT_TRUE(QTest::qWaitFor([&folder] { return !std::filesystem::exists(folder); }))
        << "the folder stayed after the program ended";
}

size_t Occurrences(const std::string& Text, const std::string& Part)
{
    size_t count = 0;
    // The search goes on one character after each match, so overlapping matches count too: "aa" is
    // found twice in "aaa".
    for (size_t at = Text.find(Part); at != std::string::npos; at = Text.find(Part, at + 1))
        ++count;
    return count;
}

TEST_F(EditorWindow, ExportingThePreviewWritesThePagesQuizpackPreviewWritesAndEditingGoesOn)
{
    ChooseQuestion(3);
    TypeIntoAnswer(2, QStringLiteral(" (верно?)"));
    const Taken taken = SaveAndTakeTheOfferedName(QStringLiteral("Export the preview…"));
    const std::filesystem::path exported = Folder() / "quiz-preview.pdf";
    EXPECT_EQ(taken.Offered, exported.string());
    EXPECT_EQ(taken.Told, "The preview is saved as " + exported.string() + ", a PDF of 11 pages.");

    const std::string ours = ReadWholeFile(exported);
    // Made from the file saved by SaveAndTakeTheOfferedName, so both sides start from the same
    // edited quiz.
    const std::string theirs = QuizpackWrites("preview", "by-quizpack.pdf");
    // The newline belongs to what is searched for: without it "/Type /Pages", the node that lists
    // the pages, would be counted as a page.
    EXPECT_EQ(Occurrences(ours, "/Type /Page\n"), 11u);
    EXPECT_EQ(Occurrences(ours, "/Type /Page\n"), Occurrences(theirs, "/Type /Page\n"));
    const std::vector<QImage> ourPages = PdfPictures(ours);
    const std::vector<QImage> theirPages = PdfPictures(theirs);
    // These stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(ourPages.size(), 11u);
    ASSERT_EQ(ourPages.size(), theirPages.size());
    for (size_t page = 0; page < ourPages.size(); ++page) {
        // Two null images compare equal, so pages that could not be drawn on either side would
        // otherwise pass.
        EXPECT_FALSE(ourPages[page].isNull()) << "page " << page + 1;
        EXPECT_EQ(ourPages[page], theirPages[page]) << "page " << page + 1 << " differs";
    }

    // The student's windows of the passes are gone, and the live preview follows the typing.
    EXPECT_EQ(Form1, nullptr);
    // Taken before one more character is typed. The picture must then change, which shows that the
    // export did not leave the preview tied to a window that is gone.
    const QImage before = PreviewPicture();
    TypeIntoAnswer(2, QStringLiteral("!"));
    EXPECT_EQ(Editor().Document().Question(3).Answers[1].back(), '!');
    EXPECT_NE(PreviewPicture(), before);
    EXPECT_TRUE(Editor().StudentScreen().Report.Empty());
}

TEST_F(EditorWindow, SavingForTheBrowserWritesThePageQuizpackWebWrites)
{
    if (BuiltQuizPage().empty())
        GTEST_SKIP() << "this build carries no browser program";
    ChooseQuestion(5);
    // An edit made before saving, so a page made from the quiz as it was opened would differ from
    // the one quizpack makes of the saved file.
    TypeIntoAnswer(1, QStringLiteral(" ещё"));
    const Taken taken = SaveAndTakeTheOfferedName(QStringLiteral("Save for the browser…"));
    const std::filesystem::path page = Folder() / "quiz.html";
    EXPECT_EQ(taken.Offered, page.string());
    EXPECT_EQ(taken.Told, "The page for the browser is saved as " + page.string() + ".");

    const std::string ours = ReadWholeFile(page);
    // Two empty files would pass the comparison that follows.
    EXPECT_FALSE(ours.empty());
    EXPECT_TRUE(ours == QuizpackWrites("web", "by-quizpack.html")) << "the pages differ";
}

TEST_F(EditorWindow, SavingForAPlatformWritesThePackageQuizpackScormWrites)
{
    if (BuiltQuizPage().empty())
        GTEST_SKIP() << "this build carries no browser program";
    ChooseQuestion(5);
    TypeIntoAnswer(1, QStringLiteral(" ещё"));
    const Taken taken
        = SaveAndTakeTheOfferedName(QStringLiteral("Save for a learning platform (SCORM)…"));
    const std::filesystem::path package = Folder() / "quiz.zip";
    EXPECT_EQ(taken.Offered, package.string());
    EXPECT_EQ(
        taken.Told, "The package for the learning platform is saved as " + package.string() + ".");

    const std::string ours = ReadWholeFile(package);
    EXPECT_FALSE(ours.empty());
    // The two packages are written one after the other, so byte for byte equality asks that
    // nothing varying from run to run gets into them.
    EXPECT_TRUE(ours == QuizpackWrites("scorm", "by-quizpack.zip")) << "the packages differ";
}

// What a quiz with a problem that pack refuses on gives from each command of the File menu, as
// the teacher answers the box that asks.
struct RefusedCase {
    // A std::string here, where the other rows hold a plain pointer.
    std::string Name;
    QString Command;
    QMessageBox::StandardButton Answer;
    // What the folder holds afterwards besides the quiz.
    std::set<std::string> Written;
};

class RefusedQuiz : public EditorWindow, public ::testing::WithParamInterface<RefusedCase> { };

TEST_P(RefusedQuiz, AsksFirstAndWritesOnlyWhenTold)
{
    // Only the two commands that begin "Save for" need the browser program; the export of the
    // preview is tried in every build.
    if (GetParam().Command.startsWith(QStringLiteral("Save for")) && BuiltQuizPage().empty())
        GTEST_SKIP() << "this build carries no browser program";
    // A character the students' file cannot hold changes what they read.
    TypeIntoAnswer(1, QStringLiteral("中"));
    QString asked;
    // Declining leaves this as the only step. With Yes the command goes on to the file dialog and
    // the box with the news, so two more are queued in that order.
    std::vector<ModalAnswers::Step> steps { PressInBox(GetParam().Answer, &asked) };
    if (GetParam().Answer == QMessageBox::Yes) {
        steps.push_back(AcceptFileDialog());
        steps.push_back(PressInBox(QMessageBox::Ok));
    }
    ModalAnswers answers(std::move(steps));
    ChooseFromFileMenu(GetParam().Command);
    EXPECT_TRUE(answers.AllAnswered());
    // Only the opening lines are compared, up to the first dash, so the wording of the problem
    // itself is free.
    EXPECT_TRUE(asked.startsWith(
        QStringLiteral("The test has problems that change the scores or break it:\n- ")))
        << asked.toStdString();
    // The row lists just what the command adds; the quiz itself is in the folder in each case. The
    // names are compared as a whole set, so a leftover file fails the test as much as a missing
    // one.
    std::set<std::string> expected = GetParam().Written;
    expected.insert("quiz.txt");
    EXPECT_EQ(NamesIn(Folder()), expected);
}

INSTANTIATE_TEST_SUITE_P(FileMenu, RefusedQuiz,
    ::testing::Values(RefusedCase { "ExportDeclined", QStringLiteral("Export the preview…"),
                          QMessageBox::No, {} },
        RefusedCase { "ExportConfirmed", QStringLiteral("Export the preview…"), QMessageBox::Yes,
            { "quiz-preview.pdf" } },
        RefusedCase {
            "BrowserDeclined", QStringLiteral("Save for the browser…"), QMessageBox::No, {} },
        RefusedCase { "BrowserConfirmed", QStringLiteral("Save for the browser…"), QMessageBox::Yes,
            { "quiz.html" } },
        RefusedCase { "PlatformDeclined", QStringLiteral("Save for a learning platform (SCORM)…"),
            QMessageBox::No, {} },
        RefusedCase { "PlatformConfirmed", QStringLiteral("Save for a learning platform (SCORM)…"),
            QMessageBox::Yes, { "quiz.zip" } }),
    RowName());

// The editor of a build that carries no browser program.
class EditorWindowWithoutBrowserProgram : public EditorWindow {
protected:
    EditorWindowWithoutBrowserProgram()
        : EditorWindow(std::string_view())
    {
    }
};

TEST_F(EditorWindowWithoutBrowserProgram, SavingForTheBrowserSaysSoAndWritesNothing)
{
    QString told;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // A single box is expected: the refusal comes before any file name is asked for.
    ModalAnswers answers({ PressInBox(QMessageBox::Ok, &told, &icon) });
    ChooseFromFileMenu(QStringLiteral("Save for the browser…"));
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(told,
        QStringLiteral("This editor was built without the browser program, so it makes no pages "
                       "for a browser; nothing was written."));
    EXPECT_EQ(icon, QMessageBox::Critical) << "a refusal in the information box";
    EXPECT_EQ(NamesIn(Folder()), std::set<std::string> { "quiz.txt" });
}

// The preview keeps the student's window between keystrokes at one question; after every edit it
// must still show what a window made anew on the packed quiz shows.
enum class EditKind { ChooseQuestion, TypeIntoQuestion, TypeIntoAnswer, ClearAnswer, ClickMark };

struct EditStep {
    EditKind Kind;
    int Index; // the question, the answer or the mark
    // Used only by the two typing kinds; the other steps leave it empty. Typing into the question
    // ignores Index, which its rows set to 0.
    QString Text;
};

struct EditsCase {
    const char* Name;
    std::vector<EditStep> Steps;
};

void PrintTo(const EditsCase& Row, std::ostream* Out) { *Out << Row.Name; }

class PreviewAfterEdits : public EditorWindow, public ::testing::WithParamInterface<EditsCase> {
protected:
    // Carries out a step with the fixture's mouse and keyboard gestures, so the preview is updated
    // by the path a teacher's edit takes.
    void Do(const EditStep& Step)
    {
        switch (Step.Kind) {
        case EditKind::ChooseQuestion:
            ChooseQuestion(Step.Index);
            break;
        case EditKind::TypeIntoQuestion:
            TypeIntoQuestion(Step.Text);
            break;
        case EditKind::TypeIntoAnswer:
            TypeIntoAnswer(Step.Index, Step.Text);
            break;
        case EditKind::ClearAnswer:
            ClearAnswer(Step.Index);
            break;
        case EditKind::ClickMark:
            ClickMark(Step.Index);
            break;
        }
    }
};

TEST_P(PreviewAfterEdits, ShowsAfterEachEditWhatAWindowMadeAnewShows)
{
    for (size_t step = 0; step < GetParam().Steps.size(); ++step) {
        Do(GetParam().Steps[step]);
        // The fresh picture comes from the document in memory, packed again at each step and with
        // nothing saved. Comparing after each step, and not only at the end, shows which edit
        // first left something stale in the kept window.
        const PreviewScreen fresh
            = ShowStudentQuestion(PackedQuizBytes(Editor().Document()), Editor().CurrentQuestion());
        // Stops the test: a reported problem would make the comparisons below meaningless.
        ASSERT_TRUE(fresh.Report.Empty()) << fresh.Report.Bytes();
        EXPECT_EQ(Editor().StudentScreen().RightAnswer, fresh.RightAnswer) << "after step " << step;
        EXPECT_EQ(PreviewPicture(), ToQImage(fresh.Picture)) << "after step " << step;
    }
}

// Begins with a space because it is appended to the question's text; a row below types it twice to
// make the text wrap onto more lines.
const QString LongText
    = QStringLiteral(" Прочитайте вопрос до конца, подумайте над каждым из четырёх "
                     "ответов и только потом выбирайте тот, что верен.");

// The rows stay at one question for several edits or leave it and come back. The wrapping row, for
// example, goes to question 4 after the long text and then back to 3, so the kept window has to
// show a short text and then lay out the long one again.
INSTANTIATE_TEST_SUITE_P(Edits, PreviewAfterEdits,
    ::testing::Values(EditsCase { "QuestionTextTwice",
                          { { EditKind::ChooseQuestion, 3, {} },
                              { EditKind::TypeIntoQuestion, 0, QStringLiteral(" Ответьте") },
                              { EditKind::TypeIntoQuestion, 0, QStringLiteral(" честно.") } } },
        EditsCase { "QuestionTextWrapsOntoMoreLinesAndBack",
            { { EditKind::ChooseQuestion, 3, {} }, { EditKind::TypeIntoQuestion, 0, LongText },
                { EditKind::TypeIntoQuestion, 0, LongText }, { EditKind::ChooseQuestion, 4, {} },
                { EditKind::ChooseQuestion, 3, {} } } },
        EditsCase { "AnswerTwiceThenTheMarkMovedTwice",
            { { EditKind::ChooseQuestion, 3, {} },
                { EditKind::TypeIntoAnswer, 2, QStringLiteral("!") },
                { EditKind::TypeIntoAnswer, 2, QStringLiteral("?") },
                { EditKind::ClickMark, 1, {} }, { EditKind::ClickMark, 4, {} } } },
        EditsCase { "AnswerEmptiedAndTypedAgain",
            { { EditKind::ChooseQuestion, 3, {} }, { EditKind::ClearAnswer, 2, {} },
                { EditKind::TypeIntoAnswer, 2, QStringLiteral("Новый ответ") } } },
        EditsCase { "OtherQuestionsBetween",
            { { EditKind::ChooseQuestion, 3, {} },
                { EditKind::TypeIntoAnswer, 1, QStringLiteral("x") },
                { EditKind::ChooseQuestion, 5, {} },
                { EditKind::TypeIntoAnswer, 1, QStringLiteral("y") },
                { EditKind::ChooseQuestion, 3, {} },
                { EditKind::TypeIntoAnswer, 1, QStringLiteral("z") } } },
        EditsCase { "TheLastQuestionAndTheOneBefore",
            { { EditKind::ChooseQuestion, 8, {} },
                { EditKind::TypeIntoAnswer, 4, QStringLiteral("!") },
                { EditKind::ChooseQuestion, 7, {} },
                { EditKind::TypeIntoAnswer, 4, QStringLiteral("!") } } }),
    RowName());

// The kept window on quizzes one after another, some cut short (the lines past their end read
// empty): each screen is what a window made anew on those bytes gives.
struct ShownQuiz {
    // With a packed quiz of 1001 bytes the first 500 are kept.
    bool CutShort; // to half of the packed bytes
    std::string Answer; // answer 2 of every question
    int Number;
};

struct SequenceCase {
    const char* Name;
    std::vector<ShownQuiz> Shown;
};

void PrintTo(const SequenceCase& Row, std::ostream* Out) { *Out << Row.Name; }

class KeptStudentWindow : public ::testing::TestWithParam<SequenceCase> {
protected:
    // Answer 2 is replaced in each of the sample's eight questions, so quizzes shown one after
    // another differ at whichever question is asked for, and a screen left over from the quiz
    // before shows up as a difference.
    static std::string Packed(const ShownQuiz& Quiz)
    {
        QuizDocument document = OpenQuizDocument(EXAMPLES_DIR "/test.txt").Document;
        for (int question = 1; question <= 8; ++question)
            document.SetAnswer(question, 2, Quiz.Answer);
        const std::string bytes = PackedQuizBytes(document);
        return Quiz.CutShort ? bytes.substr(0, bytes.size() / 2) : bytes;
    }

    // A member of the fixture, so it exists before the test makes its first student window and
    // outlives the preview, which is a local of the test.
    TApplication m_Application;
};

TEST_P(KeptStudentWindow, GivesWhatAWindowMadeAnewGives)
{
    // Both are made once, outside the loop: whatever an earlier quiz leaves in the window or in
    // the screen it fills would show at a later one. The fresh screen is made anew at each step.
    StudentPreview preview;
    PreviewScreen screen;
    for (const ShownQuiz& quiz : GetParam().Shown) {
        const std::string bytes = Packed(quiz);
        preview.Show(bytes, quiz.Number, screen);
        const PreviewScreen fresh = ShowStudentQuestion(bytes, quiz.Number);
        // The reports are compared and not expected to be empty, since a quiz cut short may have
        // something to report; both windows just have to say the same.
        EXPECT_EQ(screen.Report, fresh.Report);
        EXPECT_EQ(screen.RightAnswer, fresh.RightAnswer);
        EXPECT_EQ(ToQImage(screen.Picture), ToQImage(fresh.Picture))
            << quiz.Answer << " at question " << quiz.Number;
    }
}

// Question 8 is the last, at the end of the bytes that the cut takes away. Whole quizzes after a
// cut one check that the window recovers, and the last row goes from question 2 to 8 and back, so
// the kept window must return to an earlier question.
INSTANTIATE_TEST_SUITE_P(Quizzes, KeptStudentWindow,
    ::testing::Values(SequenceCase { "CutShortBetweenWhole",
                          { { false, "Один", 8 }, { true, "Два", 8 }, { false, "Три", 8 },
                              { false, "Четыре", 8 } } },
        SequenceCase { "CutShortFirst", { { true, "Один", 8 }, { false, "Два", 8 } } },
        SequenceCase { "QuestionChangedBetween",
            { { false, "Один", 2 }, { false, "Два", 8 }, { false, "Три", 2 },
                { false, "Четыре", 2 } } }),
    RowName());

// The catalogue is the first base and so is in place before the editor is built, as the captions
// are looked up then; it is removed after the editor is gone.
class RussianEditorWindow : private RussianCatalogue, public EditorWindow { };

TEST_F(RussianEditorWindow, SpeaksRussianFromTheTitleToTheProblems)
{
    EXPECT_EQ(QtWindowOf(Editor()).windowTitle(), QStringLiteral("Конструктор теста — quiz.txt"));
    EXPECT_EQ(WidgetOf<QPushButton>(Editor().PackButton).text(),
        QStringLiteral("Сохранить тест для учеников"));
    EXPECT_EQ(WidgetOf<QPushButton>(Editor().TryButton).text(), QStringLiteral("Попробовать"));
    QStringList fileMenu;
    // The first menu of the bar is the File menu. Its entries are read from Qt's own actions, so
    // this is the text the teacher sees and not the caption the editor was given.
    for (QAction* item :
        dynamic_cast<QMenuBar&>(Editor().Menu()->Peer()).actions().front()->menu()->actions())
        fileMenu << item->text();
    EXPECT_TRUE(fileMenu.contains(QStringLiteral("Экспортировать просмотр…")))
        << fileMenu.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(fileMenu.contains(QStringLiteral("Сохранить для браузера…")))
        << fileMenu.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(fileMenu.contains(QStringLiteral("Сохранить для платформы обучения (SCORM)…")))
        << fileMenu.join(QStringLiteral(" | ")).toStdString();
    // Row 2 is question 3: the list shows the number and the beginning of the text, cut off with
    // an ellipsis.
    EXPECT_EQ(WidgetOf<QListWidget>(Editor().Questions).item(2)->text(),
        QStringLiteral("3. Кто написал роман в…"));
    ChooseQuestion(3);
    // The problem appears only after this edit, so its text is translated while the editor runs
    // and not when the window is built.
    ClearAnswer(2);
    EXPECT_TRUE(ShownProblems().contains(QStringLiteral("ответ 2 вопроса 3 пустой")))
        << ShownProblems().join(QStringLiteral(" | ")).toStdString();
}
}
