// The application object's rules: the title made from the program file's name, the full stop of
// the error report, and the one dispatch point that turns every escaping exception into a report.
#include "ApplicationRuleCases.h"
#include "EInOutError.h"
#include "EmptyForm.h"
#include "EventDispatch.h"
#include "Exception.h"
#include "FormsBackend.h"
#include "HostForm.h"
#include "QtText.h"
#include "QuizWindow.h"
#include "RowName.h"
#include "TApplication.h"
#include "TLabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>

namespace {
using namespace ApplicationRules;

// Feeds program paths, messages and exceptions to the application's rules and compares what comes
// out with tables of expected text. The exception tests share one route: a lambda or a label's
// click handler throws, the exception is caught on the way out, and its text reaches ErrorReport,
// which RecordingApplication replaces with a recorder. RealErrorBox leaves ErrorReport alone, so
// there the text arrives in a real message box that a timer has to click away. The locale tests
// change Qt's process-wide default locale and set it to the system's again when they end.
class ApplicationTitle : public ::testing::TestWithParam<TitleCase> { };

TEST_P(ApplicationTitle, IsTheFileNameUpToItsFirstFullStopInLowerCaseAfterTheFirstCharacter)
{
    const auto lowerCase = [](const std::string& Text) { return FormsBackend().LowerCase(Text); };
    EXPECT_EQ(QString::fromStdString(ApplicationTitleFromPath(GetParam().ProgramPath, lowerCase)),
        QString::fromUtf8(GetParam().Title));
}

INSTANTIATE_TEST_SUITE_P(Paths, ApplicationTitle, ::testing::ValuesIn(TitleCases()), RowName());

std::string BackendLowerCase(const std::string& Text) { return FormsBackend().LowerCase(Text); }

// The row's locale installed as the one the program lowers text by, for the test's length.
class PlainAsciiLowerCase : public ::testing::TestWithParam<const char*> {
protected:
    // The fixture is built anew for each row, so the locale is in place before the test body runs,
    // and the destructor resets it even when an assertion has failed.
    PlainAsciiLowerCase() { QLocale::setDefault(QLocale(QString::fromLatin1(GetParam()))); }
    ~PlainAsciiLowerCase() override { QLocale::setDefault(QLocale::system()); }
};

// The title lowers plain ASCII without the locale's rules: no locale may lower it differently.
TEST_P(PlainAsciiLowerCase, IsTheAsciiTableForEveryCharacterButI)
{
    std::string ascii;
    std::string lower;
    // Starts at 1 to leave out the terminating NUL. Where char is signed, the step past 127 gives
    // -128, which ends the loop.
    for (char character = 1; character > 0; ++character) {
        if (character == 'I')
            continue;
        ascii += character;
        lower
            += character >= 'A' && character <= 'Z' ? static_cast<char>(character + 32) : character;
    }
    EXPECT_EQ(BackendLowerCase(ascii), lower);
    // The name holds no "I", so each locale must give the same title: "T" is kept, "EST" is
    // lowered and ".EXE" is cut off.
    EXPECT_EQ(ApplicationTitleFromPath("/opt/TEST.EXE", BackendLowerCase), "Test");
}

INSTANTIATE_TEST_SUITE_P(Locales, PlainAsciiLowerCase,
    ::testing::Values("C", "en_US", "ru_RU", "tr_TR", "az_AZ", "lt_LT", "nl_NL", "el_GR", "de_DE",
        "fr_FR", "pl_PL", "uk_UA", "ja_JP", "zh_CN", "ar_EG", "he_IL", "th_TH", "vi_VN"));

// Why "I" is left to the locale: in Turkish its small letter is the dotless one.
TEST(PlainAsciiLowerCaseRule, ACapitalIIsLoweredByTheLocale)
{
    // The first pair fixes the element type for the second. "Q" is kept as it is and "UIZ" is
    // lowered, so only the "I" can make the two titles differ.
    for (const auto& [locale, title] : { std::pair { "en_US", "Quiz" }, { "tr_TR", "Quız" } }) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        EXPECT_EQ(ApplicationTitleFromPath("C:\\QUIZ.EXE", BackendLowerCase), title) << locale;
    }
    QLocale::setDefault(QLocale::system());
}

class ErrorFullStop : public ::testing::TestWithParam<FullStopCase> { };

TEST_P(ErrorFullStop, IsAddedOnlyAfterACharacterAboveTheFullStop)
{
    // Compares raw bytes, before any decoding. "Boom" ends in "m" (0x6D), above the full stop
    // (0x2E), and gets one; "Stopped." ends in the full stop itself and stays as it is.
    EXPECT_EQ(WithFullStop(ProgramText(GetParam().Message)).Bytes(), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(Messages, ErrorFullStop, ::testing::ValuesIn(FullStopCases()), RowName());

// An application object whose error box records instead of blocking.
class RecordingApplication : public ::testing::Test {
protected:
    RecordingApplication()
    {
        // Title and message are stored in the same call, so Titles[i] belongs to Reports[i]. The
        // message is decoded here so that tests compare readable text instead of code page bytes.
        m_Application.ErrorReport = [this](const std::string& Title, const ProgramText& Message) {
            Titles.push_back(QString::fromStdString(Title));
            Reports.push_back(DecodeText(Message));
        };
    }

    TApplication m_Application;
    std::vector<QString> Titles;
    std::vector<QString> Reports;
};

struct ThrowCase {
    const char* Name;
    // A function rather than a stored exception, so that each row throws its own static type from
    // inside the dispatched event.
    std::function<void()> Throw;
    const char* Report;
};

// Names the row in test listings.
void PrintTo(const ThrowCase& Row, std::ostream* Out) { *Out << Row.Name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from RecordingApplication.
class DispatchedException : public RecordingApplication,
                            public ::testing::WithParamInterface<ThrowCase> { };

TEST_P(DispatchedException, ReachesTheErrorReportWithTheFullStopAndNeverEscapes)
{
    // Stays false only if Throw() really threw. Without it, a row that threw nothing would be
    // noticed only by its missing report.
    bool ranOn = false;
    EXPECT_NO_THROW(DispatchEvent(&m_Application, [&] {
        GetParam().Throw();
        ranOn = true;
    }));
    EXPECT_FALSE(ranOn);
    // An assertion, because the lines below index the first element of both lists.
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0], QString::fromUtf8(GetParam().Report));
    EXPECT_EQ(Titles[0], QString::fromStdString(m_Application.Title()));
}

// The Cyrillic row ends in byte 0xE0, which must count as above the full stop although it is
// negative in a signed char. Error 2 has a text of its own while 104 is reported by number, and
// bad_alloc gets a fixed sentence instead of its what().
INSTANTIATE_TEST_SUITE_P(Kinds, DispatchedException,
    ::testing::Values(ThrowCase { "OwnException", [] { throw Exception("Boom"); }, "Boom." },
        ThrowCase { "MessageWithFullStop", [] { throw Exception("Stopped."); }, "Stopped." },
        ThrowCase {
            "CyrillicMessage", [] { throw Exception("\xCE\xF8\xE8\xE1\xEA\xE0"); }, "Ошибка." },
        ThrowCase { "InOutErrorWithoutText", [] { throw EInOutError(104); }, "I/O error 104." },
        ThrowCase { "InOutErrorFileNotFound", [] { throw EInOutError(2); }, "File not found." },
        ThrowCase { "OutOfMemory", [] { throw std::bad_alloc(); }, "Out of memory." },
        ThrowCase { "StandardException", [] { throw std::runtime_error("vector too long"); },
            "vector too long." }),
    RowName());

// What happens in the program before its error box shows.
struct ErrorBoxCase {
    const char* Name;
    // A plain function pointer, so the rows can use only lambdas that capture nothing.
    void (*Before)(TApplication& Application);
};

void PrintTo(const ErrorBoxCase& Row, std::ostream* Out) { *Out << Row.Name; }

class RealErrorBox : public ::testing::TestWithParam<ErrorBoxCase> { };

// The error box as the program shows it: what a person sees in it, while it keeps every window
// of the program from input until its OK is clicked.
TEST_P(RealErrorBox, ShowsTheReportModallyUntilOkIsClicked)
{
    TApplication application;
    GetParam().Before(application);
    // Copies of what the box showed, since the checks run after it has closed. The button pointers
    // may be dead by then, so only their number is used.
    struct Seen {
        QString Title;
        QString Text;
        QMessageBox::Icon Icon = QMessageBox::NoIcon;
        Qt::WindowModality Modality = Qt::NonModal;
        QList<QAbstractButton*> Buttons;
    };
    std::optional<Seen> seen;
    QTimer look;
    // The box blocks inside DispatchEvent while it runs an event loop of its own. A timer firing
    // in that loop is the test's way to look at the box and close it.
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || seen)
            return;
        // Filled before the click, because the click handles events and the timer may fire again.
        // The check of seen above then keeps a second click from being sent.
        seen = Seen { box->windowTitle(), box->text(), box->icon(), box->windowModality(),
            box->buttons() };
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    look.start(10);
    EXPECT_NO_THROW(DispatchEvent(&application, [] { throw Exception("Boom"); }));
    look.stop();
    ASSERT_TRUE(seen.has_value()) << "no box was shown";
    EXPECT_EQ(seen->Title, QString::fromStdString(application.Title()));
    EXPECT_EQ(seen->Text, QStringLiteral("Boom."));
    EXPECT_EQ(seen->Icon, QMessageBox::Critical);
    EXPECT_EQ(seen->Modality, Qt::ApplicationModal);
    EXPECT_EQ(seen->Buttons.size(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the box stayed after OK";
}

INSTANTIATE_TEST_SUITE_P(Programs, RealErrorBox,
    ::testing::Values(ErrorBoxCase { "JustStarted", [](TApplication&) {} },
        // Its end asked before the event loop runs, which then cannot end it early.
        ErrorBoxCase { "MainWindowClosedBeforeTheLoop",
            [](TApplication& Application) {
                // CreateForm takes the pointer by reference and sets it, so it has to come before
                // the call to Close.
                EmptyForm* form = nullptr;
                Application.CreateForm(form);
                Application.ShowMainForm();
                form->Close();
            } }),
    RowName());

TEST_F(RecordingApplication, ExceptionOfNoStandardKindIsReportedToo)
{
    // An int has no message to quote, so the checks below ask only for some text that ends in a
    // full stop.
    EXPECT_NO_THROW(DispatchEvent(&m_Application, [] { throw 42; }));
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_FALSE(Reports[0].isEmpty());
    EXPECT_TRUE(Reports[0].endsWith(QLatin1Char('.')));
}

TEST_F(RecordingApplication, ClickHandlerThatThrowsIsReportedAndTheNextClickStillArrives)
{
    HostForm host(200, 100);
    // Connects the host to the recording application, so that an exception from a handler ends up
    // in Reports.
    host.SetErrorSink(&m_Application);
    auto* label = new TLabel(&host);
    SetParent(*label, host);
    label->SetBounds(10, 10, 100, 40);
    int clicks = 0;
    label->OnClick = [&clicks](TObject*) {
        // Counted before the throw, so clicks tells how often the handler was entered, although it
        // never returns normally.
        ++clicks;
        throw EInOutError(104);
    };
    host.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.Window()));
    // The label covers x 10 to 109 and y 10 to 49 in the window, so both this point and the next
    // one hit it.
    QTest::mouseClick(host.Window().windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 30));
    QTest::mouseClick(host.Window().windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 30));
    EXPECT_EQ(clicks, 2);
    // Two equal reports show that the first exception neither stopped the second click nor
    // silenced its report.
    EXPECT_EQ(Reports, (std::vector<QString> { "I/O error 104.", "I/O error 104." }));
}
}
