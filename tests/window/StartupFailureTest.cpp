// A quiz file that cannot be opened: one report before the window shows, the placeholders of the
// description, strips that hover and select as usual, and a button whose every press only
// reports that the file is not open.
#include "AnswerLabels.h"
#include "QuizWindow.h"
#include "RowName.h"
#include "SystemCalls.h"

#include <QPainter>
#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace {
using namespace ScreenColours;

struct FailureCase {
    const char* Name;
    std::function<void(const TemporaryFolder&)> Prepare;
    const char* Report;
    // Permissions do not stop the superuser: as root the open is refused as they would refuse it.
    bool NeedsPermissions = false;
};

// Names the row in test listings.
void PrintTo(const FailureCase& Row, std::ostream* Out) { *Out << Row.Name; }

// The window without the button, whose first press gives it the window system's focus mark.
QImage OutsideTheButton(QImage Shown)
{
    QPainter painter(&Shown);
    painter.fillRect(QRect(456, 400, 217, 33), Qt::magenta);
    painter.end();
    return Shown;
}

class StartupFailure : public ::testing::TestWithParam<FailureCase> {
protected:
    void SetUp() override
    {
        if (GetParam().NeedsPermissions && ::geteuid() == 0)
            Refused.emplace(PosixCallsWithOpen([](const char*, int) {
                errno = EACCES;
                return -1;
            }));
        Window = QuizWindow::InPreparedFolder(GetParam().Prepare);
    }

    std::optional<ScopedSystemCalls> Refused;
    std::unique_ptr<QuizWindow> Window;
};

TEST_P(StartupFailure, ReportsOnceThenShowsThePlaceholders)
{
    EXPECT_EQ(Window->Reports(), std::vector<QString> { QString::fromUtf8(GetParam().Report) });
    ASSERT_EQ(Window->ReportTitles().size(), 1u);
    EXPECT_EQ(Window->ReportTitles()[0], QString::fromStdString(Application->Title()));
    const TForm1& form = Window->Form();
    EXPECT_EQ(form.Label1->Caption().Bytes(), "Label1");
    const QImage shown = Window->Grab();
    EXPECT_EQ(shown.pixelColor(30, 30), Teal);
    EXPECT_FALSE(InkBounds(shown, QRect(24, 24, 633, 113), [](const QColor& c) {
        return c == QColor(Qt::white);
    }).isEmpty());
    for (int i = 1; i <= AnswersPerQuestion; ++i) {
        EXPECT_EQ(form.AnswerLabel(i)->Caption().Bytes(), std::to_string(i));
        EXPECT_EQ(Window->StripColor(i), SkyBlue) << i;
        EXPECT_FALSE(InkBounds(shown, BoxOf(*form.AnswerLabel(i)), IsDarkInk).isEmpty()) << i;
    }
    EXPECT_FALSE(QtButtonOf(*form.BitBtn1).isEnabled());
    EXPECT_EQ(form.BitBtn1->Caption().Bytes(), Cp1251("следующий вопрос"));
    EXPECT_TRUE(form.BitBtn1->HasGlyph());
    EXPECT_TRUE(IsShown(form));
}

TEST_P(StartupFailure, StripsWorkAndEveryPressReportsTheClosedFileChangingNothing)
{
    QuizWindow& window = *Window;
    const TForm1& form = window.Form();
    window.MoveTo(QuizWindow::OnStrip(2));
    EXPECT_EQ(window.StripColor(2), MoneyGreen);
    window.Click(QuizWindow::OnStrip(2));
    EXPECT_EQ(window.StripColor(2), Yellow);
    ASSERT_TRUE(QtButtonOf(*form.BitBtn1).isEnabled());

    std::vector<QString> expected = window.Reports();
    window.MoveTo(QuizWindow::OnButton());
    const QImage before = OutsideTheButton(window.Grab());
    QImage firstPress;
    for (int press = 1; press <= 3; ++press) {
        window.Click(QuizWindow::OnButton());
        expected.push_back("I/O error 104.");
        EXPECT_EQ(window.Reports(), expected) << "press " << press;
        EXPECT_EQ(OutsideTheButton(window.Grab()), before) << "press " << press;
        if (press == 1)
            firstPress = window.Grab();
        else
            EXPECT_EQ(window.Grab(), firstPress) << "press " << press;
    }
    EXPECT_EQ(form.Label1->Caption().Bytes(), "Label1");
    EXPECT_EQ(form.State().SelectedAnswer(), 2);

    // Another answer, and a press from the keyboard: the same.
    window.MoveTo(QuizWindow::InGapBelow(3));
    window.Click(QuizWindow::OnStrip(4));
    EXPECT_EQ(window.StripColor(2), SkyBlue);
    EXPECT_EQ(window.StripColor(4), Yellow);
    window.Key(Qt::Key_Tab);
    window.Key(Qt::Key_Space);
    expected.push_back("I/O error 104.");
    EXPECT_EQ(window.Reports(), expected);
    EXPECT_EQ(window.StripColor(4), Yellow);
    EXPECT_TRUE(QtButtonOf(*form.BitBtn1).isEnabled());
    EXPECT_EQ(form.AnswerLabel(1)->Caption().Bytes(), "1");
}

INSTANTIATE_TEST_SUITE_P(Files, StartupFailure,
    ::testing::Values(FailureCase { "NoFile", [](const TemporaryFolder&) {}, "File not found." },
        FailureCase { "Folder",
            [](const TemporaryFolder& Folder) {
                std::filesystem::create_directory(Folder.Path() / "test");
            },
            "File access denied." },
        FailureCase { "Unreadable",
            [](const TemporaryFolder& Folder) {
                Folder.WriteFile("test", "whatever\n");
                ::chmod((Folder.Path() / "test").c_str(), 0);
            },
            "File access denied.", true }),
    RowName());
}
