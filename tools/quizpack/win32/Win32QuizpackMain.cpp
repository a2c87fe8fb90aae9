// quizpack on Windows: the same commands, checks and messages as on Linux, without Qt. Exit
// status 0 when done, 1 when the input has problems or a file cannot be read or written, 2 on a
// wrong command line; every error is one line on standard error, in the user's language. Started
// by Explorer with a file dropped on it, or double-clicked, it tells in a message box instead.
#include "CheckCommand.h"
#include "CommandLine.h"
#include "EmbeddedCatalogue.h"
#include "ExitStatus.h"
#include "PackCommand.h"
#include "PreviewCommand.h"
#include "PreviewDocuments.h"
#include "ProgramEntry.h"
#include "ResultsCommand.h"
#include "SystemErrorText.h"
#include "ToolError.h"
#include "Translate.h"
#include "UnpackCommand.h"
#include "WebCommand.h"
#include "Win32Console.h"
#include "Win32DropAction.h"

#include <fcntl.h>
#include <functional>
#include <io.h>
#include <iostream>
#include <shellapi.h>
#include <sstream>
#include <stdio.h>

namespace {
// The arguments as the user typed them, in UTF-8 like every other text of the tool: the narrow
// argv would hold them in the ANSI code page, losing what it cannot hold.
std::vector<std::string> Arguments()
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> result;
    for (int i = 1; i < count; ++i)
        result.push_back(Utf8FromWide(arguments[i]));
    LocalFree(arguments);
    return result;
}

// What --help adds on Windows: what preview and launcher do here, and what a drop does.
std::string WindowsUsageNotes()
{
    return Tr("\n"
              "On Windows, preview writes PNG pictures only, into a folder (NAME-preview\n"
              "beside QUIZ, or -o FOLDER); the PDF is made on Linux. launcher is for Linux\n"
              "desktops only: make a shortcut to quiz.exe whose \"Start in\" folder is the\n"
              "one that holds \"test\".\n")
        + Tr("A quiz file dropped onto quizpack.exe, or named alone (quizpack.exe FILE),\n"
             "is taken as drop FILE; started from a console, it reports there instead of\n"
             "in a message box.\n");
}

// The fit check measures with the installed backend's fonts, as the window paints.
int OnToolkit(const std::function<int()>& Command) { return StartToolkit(0, nullptr, Command); }

// Runs the command line; InABox when nobody reads a console, so that drop tells in a box.
int Run(const std::vector<std::string>& Arguments, bool InABox)
{
    const CommandLine line = CommandLine::Parse(Arguments);
    switch (line.Command) {
    case ToolCommand::Help:
        std::cout << UsageText() + WindowsUsageNotes() << std::flush;
        return 0;
    case ToolCommand::Version:
        std::cout << VersionText() << std::flush;
        return 0;
    case ToolCommand::Pack:
        return OnToolkit([&] {
            PackCommand(line, std::cout, std::cerr);
            return 0;
        });
    case ToolCommand::Unpack:
        UnpackCommand(line, std::cout);
        return 0;
    case ToolCommand::Check:
        return OnToolkit([&] { return CheckCommand(line, std::cout, std::cerr); });
    case ToolCommand::Preview:
        return OnToolkit([&] {
            PreviewCommand(line, std::cout, std::cerr, BackendPreviewSide());
            return 0;
        });
    case ToolCommand::Web:
        return OnToolkit([&] {
            WebCommand(line, std::cout, std::cerr);
            return 0;
        });
    case ToolCommand::Launcher:
        throw ToolError(Tr("launcher writes desktop entries for Linux; on Windows, make a shortcut "
                           "to quiz.exe whose \"Start in\" folder is the one that holds \"test\""));
    case ToolCommand::Results:
        ResultsCommand(line, std::cout);
        return 0;
    case ToolCommand::Drop:
        return OnToolkit([&] { return Win32DropCommand(line, InABox, std::cout, std::cerr); });
    }
    return 2;
}

// A file dropped on the tool, or a double-click: nobody reads the console Explorer gave it, so
// it lets that go and tells what it did, or what went wrong, in a box.
int RunWithoutConsole(const std::vector<std::string>& Arguments)
{
    CloseOwnConsole();
    if (Arguments.size() > 2) {
        const auto dropped = static_cast<long long>(Arguments.size() - 1);
        ShowErrorBox(TrN("Drop one quiz file at a time onto quizpack.exe; {1} file was dropped.",
            "Drop one quiz file at a time onto quizpack.exe; {1} files were dropped.", dropped,
            dropped));
        return 2;
    }
    std::ostringstream errors;
    const int status = ExitStatusOf([&] { return Run(Arguments, true); }, errors);
    if (!errors.str().empty())
        ShowErrorBox(errors.str());
    return status;
}
}

int main()
{
    // The bytes go out as they are, UTF-8 with LF line ends as on Linux, to a file or a pipe; a
    // console gets them as UTF-16.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    StartEmbeddedCatalogue();
    const bool withoutConsole = !SomeoneReadsTheConsole();
    const std::vector<std::string> arguments = DropArguments(Arguments(), withoutConsole);
    if (withoutConsole && !arguments.empty() && arguments[0] == "drop")
        return RunWithoutConsole(arguments);
    const ConsoleStandardStreams console;
    return ExitStatusOf([&] { return Run(arguments, false); }, std::cerr);
}
