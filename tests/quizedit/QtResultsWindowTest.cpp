// The results window on the Qt backend, opened from the editor's File menu and driven with real
// events: the class as Qt's own table shows it, the later attempt shown by a click on "All
// attempts", a new attempt file shown while the window stays open, the export chosen in the save
// dialog, and the students' test saved with a results folder beside it.
#include "EditorForm.h"
#include "EditorOnSample.h"
#include "QtFileMenu.h"
#include "QtFormPeer.h"
#include "QtModalAnswers.h"
#include "ResultsClassFixture.h"
#include "ResultsCsv.h"
#include "ResultsSettings.h"
#include "ResultsSheet.h"
#include "RussianCatalogue.h"
#include "TMainMenu.h"
#include "TemporaryFolder.h"
#include "Translate.h"
#include "WholeFiles.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// The class's files and the attempt added later are made with this same value. An attempt at a
// different quiz would be set apart instead of getting a row in the table.
const std::string Quiz(64, 'a');

// The control must already have its peer, and the peer must itself be a Widget. For a peer of
// another class the cast to a reference throws std::bad_cast, so the test fails there instead of
// going on with a wrong pointer.
template <class Widget> Widget& WidgetOf(const TControl* Control)
{
    return dynamic_cast<Widget&>(*Control->WindowPeer());
}

using Cells = std::vector<std::string>;

// For a row past the end topLevelItem gives null and the result is empty, so comparing it with
// expected cells fails without a crash. Check the count before taking front() of it.
Cells RowOf(const QTreeWidget& Table, int Row)
{
    Cells cells;
    const QTreeWidgetItem* item = Table.topLevelItem(Row);
    for (int column = 0; item != nullptr && column < Table.columnCount(); ++column)
        cells.push_back(item->text(column).toStdString());
    return cells;
}

// The editor on the sample quiz, and beside it a results folder of the class of 25.
class QtResultsWindow : public ::testing::Test {
protected:
    QtResultsWindow()
        : m_Sample(EXAMPLES_DIR "/test.txt", EditorServices {})
    {
        for (const auto& [name, bytes] : ResultsClassFixture::Files(Quiz))
            m_Class.WriteFile(name, bytes);
        QWidget& window = QtWindowOf(Editor());
        // Real clicks and keys need the window on screen and active. A constructor cannot use the
        // ASSERT macros, so a throw is what keeps the test body from running.
        if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowActive(&window))
            throw std::runtime_error("the editor was never shown active");
    }

    EditorForm& Editor() const { return m_Sample.Editor(); }
    QString ClassFolder() const { return QString::fromStdString(m_Class.Path().string()); }

    // The leading :: reaches the free function, which this member's own name hides.
    void ChooseFromFileMenu(const QString& Caption) { ::ChooseFromFileMenu(Editor(), Caption); }

    // The results window of the class folder, opened from the menu and shown.
    ResultsForm& OpenResults()
    {
        // Set up before the menu is chosen, since a modal dialog holds up that call until it is
        // answered.
        ModalAnswers answers({ TypeIntoFileDialog(ClassFolder()) });
        ChooseFromFileMenu(QStringLiteral("Results…"));
        EXPECT_TRUE(answers.AllAnswered());
        ResultsForm* results = Editor().Results();
        // The ASSERT macros need a function returning void, and this one returns a reference, so a
        // missing window is thrown.
        if (results == nullptr || !QTest::qWaitForWindowExposed(&QtWindowOf(*results)))
            throw std::runtime_error("no results window showed");
        return *results;
    }

    EditorOnSample m_Sample;
    TemporaryFolder m_Class;
};

TEST_F(QtResultsWindow, ShowsTheClassTheFiguresAndTheFilesSetApartInQtsOwnTables)
{
    ResultsForm& results = OpenResults();
    const auto& students = WidgetOf<QTreeWidget>(results.Students);
    ASSERT_EQ(students.topLevelItemCount(), 25);
    EXPECT_EQ(students.headerItem()->text(0), QStringLiteral("Student"));
    EXPECT_EQ(students.header()->sectionSize(0), results.Students->Columns().front().Width);
    // Shown as the text it is, sorted first by name.
    EXPECT_EQ(RowOf(students, 0).front(), "=HYPERLINK(\"x\")");
    // Each star marks a right answer, so the eight stars agree with the 8 in the fifth cell.
    EXPECT_EQ(RowOf(students, 8),
        (Cells { "Иванов 08", "1", "2027-01-04 09:08", "PC8", "8", "excellent", "2*", "2*", "2*",
            "2*", "2*", "2*", "2*", "2*" }));
    const auto& questions = WidgetOf<QTreeWidget>(results.QuestionFigures);
    ASSERT_EQ(questions.topLevelItemCount(), 8);
    // Of 25 students 22 were right, which is 88 percent. The cells from the fifth on count who
    // chose answers 1 to 4: 0 + 22 + 2 + 1 = 25.
    Cells first = RowOf(questions, 0);
    EXPECT_FALSE(first[3].empty()) << "no discrimination for a class of 25";
    // The discrimination only has to be there. Its value is blanked so that the rest of the row
    // can be compared whole.
    first[3].clear();
    EXPECT_EQ(first, (Cells { "1", "22", "88", "", "0", "22", "2", "1", "0", "3", "2" }));
    EXPECT_EQ(WidgetOf<QTreeWidget>(results.SetApart).topLevelItemCount(), 4);

    // The summary under the table is drawn: dark text on the window's face.
    const QRect box = QtWindowBox(*results.Summary);
    const QImage summary = QtWindowOf(results).grab(box).toImage();
    // The caption alone would not prove that anything was painted, so dark pixels are counted.
    // Grey runs from 0 for black to 255 for white, and below 96 counts as text.
    int dark = 0;
    for (int y = 0; y < summary.height(); ++y)
        for (int x = 0; x < summary.width(); ++x)
            dark += qGray(summary.pixel(x, y)) < 96 ? 1 : 0;
    EXPECT_GT(dark, 100) << "the summary shows no text";
}

TEST_F(QtResultsWindow, AClickOnAllAttemptsShowsTheLaterAttemptAndANewFileShowsWhileOpen)
{
    ResultsForm& results = OpenResults();
    auto& students = WidgetOf<QTreeWidget>(results.Students);
    auto& all = WidgetOf<QCheckBox>(results.AllAttempts);
    // Near the left edge, on the box itself: the middle of a wide check box can lie beyond its
    // caption, where a click does not toggle it.
    QTest::mouseClick(&all, Qt::LeftButton, {}, QPoint(6, all.height() / 2));
    EXPECT_TRUE(all.isChecked());
    EXPECT_EQ(students.topLevelItemCount(), 26);

    // The box stays ticked, so the new student's row comes on top of the 26: 25 students and one
    // later attempt.
    m_Class.WriteFile(ResultsClassFixture::FileName(60),
        WriteAttemptJson(ResultsClassFixture::StudentAttempt(Quiz, 60, 7, 55)));
    // qWaitFor keeps events running, so the window's refresh can fire, and it returns as soon as
    // the row shows. Four periods leave room for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&students] { return students.topLevelItemCount() == 27; },
        4 * ResultsForm::RefreshMilliseconds));
}

TEST_F(QtResultsWindow, ExportWritesTheCsvQuizpackWrites)
{
    ResultsForm& results = OpenResults();
    const std::filesystem::path file = m_Class.Path() / "class.csv";
    QString told;
    // The answers are given in the order the dialogs come: the file's name, then OK in the box,
    // whose text goes into told.
    ModalAnswers answers({ TypeIntoFileDialog(QString::fromStdString(file.string())),
        PressInBox(QMessageBox::Ok, &told) });
    auto& button = WidgetOf<QPushButton>(results.ExportButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(told.toStdString(), "The results are exported to " + file.string() + ".");
    EXPECT_EQ(ReadWholeFile(file), ResultsCsv(StudentsSheet(results.Results())));
}

TEST_F(QtResultsWindow, TheStudentsTestSavedWithAResultsFolderHasItsSettingsFileBeside)
{
    const std::filesystem::path lesson = m_Class.Path() / "lesson";
    std::filesystem::create_directory(lesson);
    QString told;
    // Four dialogs in turn: the folder for the test, a question answered Yes, the results folder,
    // and the closing box, whose text must name that results folder.
    ModalAnswers answers(
        { TypeIntoFileDialog(QString::fromStdString(lesson.string())), PressInBox(QMessageBox::Yes),
            TypeIntoFileDialog(ClassFolder()), PressInBox(QMessageBox::Ok, &told) });
    auto& button = WidgetOf<QPushButton>(Editor().PackButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_TRUE(std::filesystem::exists(lesson / "test"));
    const ResultsSettings settings = ReadResultsSettings((lesson / "test.settings").string());
    EXPECT_TRUE(settings.On);
    EXPECT_EQ(settings.Folder, m_Class.Path().string());
    EXPECT_TRUE(told.contains(ClassFolder())) << told.toStdString();
}

// The window in the teacher's language, in the words quizpack results uses.
TEST_F(QtResultsWindow, SpeaksRussianInQuizpacksWords)
{
    // Copies taken while Russian is on and compared after it is off, when the catalogue's scope
    // has ended.
    QString title;
    QString allAttempts;
    QString export_;
    Cells heading;
    Cells row;
    std::string summary;
    {
        // Gone again however the reading ends, so that no later test speaks Russian.
        struct InRussian : RussianCatalogue {
        } russian;
        // The fixture built the editor before Russian began. The results window is made only here,
        // so its captions are Russian.
        ResultsForm& results = OpenResults();
        title = QtWindowOf(results).windowTitle();
        allAttempts = WidgetOf<QCheckBox>(results.AllAttempts).text();
        export_ = WidgetOf<QPushButton>(results.ExportButton).text();
        const auto& students = WidgetOf<QTreeWidget>(results.Students);
        heading = { students.headerItem()->text(0).toStdString(),
            students.headerItem()->text(5).toStdString() };
        row = RowOf(students, 8);
        // This caption comes from the form and not from a Qt widget, so it is converted to UTF-8
        // to match the literals below.
        summary = Utf8FromProgramText(results.Summary->Caption());
    }

    EXPECT_EQ(title, QStringLiteral("Результаты: ") + ClassFolder());
    EXPECT_EQ(allAttempts, QStringLiteral("Все попытки"));
    EXPECT_EQ(export_, QStringLiteral("Экспорт…"));
    EXPECT_EQ(heading, (Cells { "Ученик", "Оценка" }));
    // Cell 5 lies under the heading read from column 5. If the row was missing, at() throws
    // instead of reading past the end.
    EXPECT_EQ(row.at(5), "отлично");
    // The Russian summary writes decimals with a comma, and its grades add up to the class: 4 + 6
    // + 15 = 25.
    EXPECT_NE(summary.find("В среднем верно 3,7, медиана 4,0; отлично: 4, хорошо: 6, плохо: 15"),
        std::string::npos)
        << summary;
}
}
