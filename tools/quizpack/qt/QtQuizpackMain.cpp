// quizpack: makes, reads back and checks the quiz files the program reads. Exit status 0 when
// done, 1 when the input has problems or a file cannot be read or written, 2 on a wrong command
// line; every error is one line on standard error, in the user's language.
#include "CheckCommand.h"
#include "CommandLine.h"
#include "ExitStatus.h"
#include "GettextCatalogue.h"
#include "LauncherCommand.h"
#include "PackCommand.h"
#include "PreviewCommand.h"
#include "PreviewDocuments.h"
#include "ProgramEntry.h"
#include "QtDropDialog.h"
#include "QtText.h"
#include "ResultsCommand.h"
#include "UnpackCommand.h"
#include "WebCommand.h"

#include <QString>
#include <QtGlobal>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <iostream>

namespace {
// Qt's own notes (about the runtime folder, fonts, the platform) are no business of the user's,
// and would break the rule of one line per error; only its fatal messages get through.
void QuietQtMessages(QtMsgType Type, const QMessageLogContext&, const QString& Message)
{
    if (Type == QtCriticalMsg || Type == QtFatalMsg)
        std::cerr << "quizpack: " << Utf8Of(Message) << '\n';
}

// The fit check measures with the installed backend's fonts, as the window paints; without a
// display the offscreen platform serves.
int OnToolkit(int argc, char** argv, const std::function<int()>& Command)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return StartToolkit(argc, argv, Command);
}

int Run(int argc, char** argv)
{
    const CommandLine line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.Command) {
    case ToolCommand::Help:
        std::cout << UsageText() << std::flush;
        return 0;
    case ToolCommand::Version:
        std::cout << VersionText() << std::flush;
        return 0;
    case ToolCommand::Pack:
        return OnToolkit(argc, argv, [&] {
            PackCommand(line, std::cout, std::cerr);
            return 0;
        });
    case ToolCommand::Unpack:
        UnpackCommand(line, std::cout);
        return 0;
    case ToolCommand::Check:
        return OnToolkit(argc, argv, [&] { return CheckCommand(line, std::cout, std::cerr); });
    case ToolCommand::Preview: {
        // The window is drawn offscreen whatever the display: nothing shows on the teacher's.
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return OnToolkit(argc, argv, [&] {
            PreviewCommand(line, std::cout, std::cerr, BackendPreviewSide());
            return 0;
        });
    }
    case ToolCommand::Launcher:
        LauncherCommand(line, std::cout, std::cerr);
        return 0;
    case ToolCommand::Results:
        ResultsCommand(line, std::cout);
        return 0;
    case ToolCommand::Drop:
        return QtDropCommand(line, argc, argv);
    case ToolCommand::Web:
        return OnToolkit(argc, argv, [&] {
            WebCommand(line, std::cout, std::cerr);
            return 0;
        });
    }
    return 2;
}
}

int main(int argc, char** argv)
{
    StartGettext();
    // A file size limit must make the write fail with an error we report, not end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    qInstallMessageHandler(QuietQtMessages);
    return ExitStatusOf([&] { return Run(argc, argv); }, std::cerr);
}
