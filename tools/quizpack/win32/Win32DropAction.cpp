// A quiz file dropped on quizpack.exe: packed and previewed, and told in a message box.
#include "Win32DropAction.h"

#include "DropAction.h"
#include "PreviewCommand.h"
#include "PreviewDocuments.h"
#include "SystemErrorText.h"
#include "Translate.h"

#include <filesystem>
#include <system_error>

namespace {
// What the box says when there is no file to pack: how to use the tool without a console.
std::string DropUsageText()
{
    return Tr("To pack a quiz, drop its text file onto quizpack.exe. It checks the quiz and, when "
              "nothing is wrong, writes the file \"test\" that the program reads and a preview of "
              "every screen beside it, then says here what it did.\n\n"
              "From a console, quizpack.exe takes commands: quizpack.exe --help lists them.");
}

// The box's caption: the tool's name, as in its messages.
constexpr const wchar_t* BoxCaption = L"quizpack";

UINT IconOf(DropOutcome Outcome)
{
    switch (Outcome) {
    case DropOutcome::Written:
        return MB_ICONINFORMATION;
    case DropOutcome::PartlyWritten:
        return MB_ICONWARNING;
    case DropOutcome::NothingWritten:
        break;
    }
    return MB_ICONERROR;
}

void ShowBox(const std::string& Text, UINT Icon)
{
    MessageBoxW(nullptr, WideFromUtf8(Text).c_str(), BoxCaption, MB_OK | MB_SETFOREGROUND | Icon);
}

bool IsExistingFile(const std::string& Path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(WideFromUtf8(Path)), error);
}
}

std::vector<std::string> DropArguments(
    const std::vector<std::string>& Arguments, bool WithoutConsole)
{
    if (!Arguments.empty() && NamesACommand(Arguments[0]))
        return Arguments;
    const bool namedFromConsole = Arguments.size() == 1 && IsExistingFile(Arguments[0]);
    if (!WithoutConsole && !namedFromConsole)
        return Arguments;
    std::vector<std::string> drop { "drop" };
    drop.insert(drop.end(), Arguments.begin(), Arguments.end());
    return drop;
}

int Win32DropCommand(
    const CommandLine& Line, bool InABox, std::ostream& Output, std::ostream& Errors)
{
    if (Line.Input.empty()) {
        if (InABox)
            ShowBox(DropUsageText(), MB_ICONINFORMATION);
        else
            Output << DropUsageText() << '\n' << std::flush;
        return 0;
    }
    const DropReport report = DropQuizFile(
        Line.Input, [](const CommandLine& Preview, std::ostream& Written, std::ostream& Notes) {
            PreviewCommand(Preview, Written, Notes, BackendPreviewSide());
        });
    if (InABox)
        ShowBox(report.Text, IconOf(report.Outcome));
    else
        (report.Outcome == DropOutcome::Written ? Output : Errors) << report.Text << '\n'
                                                                   << std::flush;
    return DropExitStatus(report.Outcome);
}

void ShowErrorBox(const std::string& Text) { ShowBox(Text, MB_ICONERROR); }
