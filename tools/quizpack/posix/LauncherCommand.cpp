#include "LauncherCommand.h"

#include "AtomicFile.h"
#include "QuotedText.h"
#include "ToolError.h"
#include "Translate.h"
#include "UnicodeText.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// The quiz program beside this one (the build folder, or an installed bin/): by name when that
// folder is on PATH, else by its path; just "quiz" when there is none beside.
std::string QuizProgram()
{
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return "quiz";
    const fs::path quiz = self.parent_path() / "quiz";
    if (::access(quiz.c_str(), X_OK) != 0)
        return "quiz";
    const char* path = std::getenv("PATH");
    std::string_view folders = path == nullptr ? "" : path;
    while (!folders.empty()) {
        const size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        if (!folder.empty() && fs::equivalent(fs::path(folder), self.parent_path(), error))
            return "quiz";
        folders.remove_prefix(colon == std::string_view::npos ? folders.size() : colon + 1);
    }
    return quiz.string();
}

bool HoldsControlCharacters(std::string_view Text)
{
    for (const char byte : Text)
        if (static_cast<unsigned char>(byte) < 32 && byte != '\n' && byte != '\t' && byte != '\r')
            return true;
    return Text.find('\x7F') != std::string_view::npos;
}
}

std::string EscapeDesktopValue(std::string_view Text)
{
    std::string escaped;
    for (size_t i = 0; i < Text.size(); ++i) {
        const char c = Text[i];
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\n')
            escaped += "\\n";
        else if (c == '\t')
            escaped += "\\t";
        else if (c == '\r')
            escaped += "\\r";
        else if (c == ' ' && (i == 0 || i + 1 == Text.size()))
            escaped += "\\s";
        else
            escaped += c;
    }
    return escaped;
}

std::string QuoteExecArgument(std::string_view Argument)
{
    constexpr std::string_view Reserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string argument;
    for (const char c : Argument)
        argument += c == '%' ? std::string("%%") : std::string(1, c);
    if (!Argument.empty() && Argument.find_first_of(Reserved) == std::string_view::npos)
        return argument;
    std::string quoted = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::string DesktopEntry(const std::string& Folder, const std::string& Program)
{
    const std::string name = fs::path(Folder).filename().string();
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Version=1.4\n"
           "Name="
        + EscapeDesktopValue("Тест — " + (name.empty() ? Folder : name))
        + "\n"
          "Exec="
        + EscapeDesktopValue(QuoteExecArgument(Program))
        + "\n"
          "Path="
        + EscapeDesktopValue(Folder)
        + "\n"
          "Icon=quiz\n"
          "Terminal=false\n"
          "Categories=Education;\n";
}

void LauncherCommand(const CommandLine& Line, std::ostream& Output, std::ostream& Notes)
{
    std::error_code error;
    if (!fs::is_directory(Line.Input, error))
        throw ToolError(Tr("{1} is not a folder", Line.Input));
    std::string folder = fs::absolute(Line.Input, error).lexically_normal().string();
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    if (!DecodeUtf8(folder).Valid || HoldsControlCharacters(folder))
        throw ToolError(Tr(
            "the name of {1} is not UTF-8 text; a desktop entry cannot hold it", Quoted(folder)));
    if (Line.Output && !Line.Output->ends_with(".desktop"))
        throw UsageError(
            Tr("a desktop entry's file name ends in \".desktop\", or desktops pass it over; see "
               "quizpack --help"));
    if (!fs::exists(fs::path(folder) / "test", error))
        Notes << Tr("quizpack: warning: {1} holds no file \"test\" yet; the quiz will say it is "
                    "missing until one is put there",
            folder)
              << '\n'
              << std::flush;
    const std::string entry = DesktopEntry(folder, QuizProgram());
    if (!Line.Output) {
        Output << entry << std::flush;
        if (!Output)
            throw ToolError(Tr("cannot write to standard output"));
        return;
    }
    WriteFileAtomically(*Line.Output, entry, true);
    Output << Tr("{1} written: it starts the quiz in {2}", *Line.Output, folder) << '\n'
           << std::flush;
}
