#include "QtDropDialog.h"

#include "DialogReportProbe.h"
#include "DropAction.h"
#include "ForkedWork.h"
#include "PreviewCommand.h"
#include "PreviewDocuments.h"
#include "ProgramEntry.h"
#include "QtText.h"
#include "Translate.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace {
// What the box says when there is no file to pack: how to use the tool from the desktop.
std::string DropUsageText()
{
    return Tr("To pack a quiz, open its text file with \"Pack quiz\" (in the file manager's "
              "\"Open with\" menu). It checks the quiz and, when nothing is wrong, writes the file "
              "\"test\" that the program reads and a preview of every screen beside it, then says "
              "here what it did.\n\n"
              "In a terminal, quizpack takes commands: quizpack --help lists them.");
}

// The report crosses from the child as its outcome's digit, then its text.
std::string Encoded(const DropReport& Report)
{
    return std::to_string(static_cast<int>(Report.Outcome)) + Report.Text;
}

DropReport Decoded(const std::optional<std::string>& Text, const std::string& Path)
{
    if (!Text || Text->empty() || (*Text)[0] < '0' || (*Text)[0] > '2')
        return { DropOutcome::NothingWritten,
            Tr("{1}: the packing stopped unexpectedly; look in the folder for what was written",
                Path) };
    return { static_cast<DropOutcome>((*Text)[0] - '0'), Text->substr(1) };
}

// The preview's window is drawn offscreen whatever the display, and Qt takes its platform once a
// process, so the work runs in a child process before any Qt starts in this one.
DropReport DropInAChild(const std::string& Path, char* Program)
{
    return Decoded(RunForked([&] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
        int argc = 1;
        char* argv[] = { Program, nullptr };
        std::string report;
        // The packing's fit check measures with the installed backend's fonts.
        StartToolkit(argc, argv, [&] {
            report = Encoded(DropQuizFile(
                Path, [](const CommandLine& Line, std::ostream& Output, std::ostream& Notes) {
                    PreviewCommand(Line, Output, Notes, BackendPreviewSide());
                }));
            return 0;
        });
        return report;
    }),
        Path);
}

// Whether a box would be seen: a display to show it on, or the tests' probe to read it; a box on
// the offscreen platform would wait for a press that never comes.
bool BoxCanBeSeen()
{
    if (std::getenv("QUIZ_REPORT_DIALOG") != nullptr)
        return true;
    if (const char* platform = std::getenv("QT_QPA_PLATFORM"))
        return std::string_view(platform) != "offscreen" && std::string_view(platform) != "minimal";
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

QMessageBox::Icon IconOf(DropOutcome Outcome)
{
    switch (Outcome) {
    case DropOutcome::Written:
        return QMessageBox::Information;
    case DropOutcome::PartlyWritten:
        return QMessageBox::Warning;
    case DropOutcome::NothingWritten:
        break;
    }
    return QMessageBox::Critical;
}

void ShowBox(const DropReport& Report, int& Argc, char** Argv)
{
    QApplication application(Argc, Argv);
    DialogReportProbe::InstallIfRequested();
    QMessageBox box(
        IconOf(Report.Outcome), QStringLiteral("quizpack"), FromUtf8(Report.Text), QMessageBox::Ok);
    // File names are shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
}

int QtDropCommand(const CommandLine& Line, int& Argc, char** Argv)
{
    const DropReport report = Line.Input.empty()
        ? DropReport { DropOutcome::Written, DropUsageText() }
        : DropInAChild(Line.Input, Argv[0]);
    if (!BoxCanBeSeen())
        (report.Outcome == DropOutcome::Written ? std::cout : std::cerr) << report.Text << '\n'
                                                                         << std::flush;
    else
        ShowBox(report, Argc, Argv);
    return DropExitStatus(report.Outcome);
}
