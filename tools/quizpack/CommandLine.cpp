#include "CommandLine.h"

namespace {
const std::string SeeHelp = "; see quizpack --help";

std::string TakeValue(
    const std::vector<std::string>& Arguments, size_t& Index, const std::string& Option)
{
    if (Index + 1 >= Arguments.size())
        throw UsageError("option " + Option + " needs a value" + SeeHelp);
    return Arguments[++Index];
}
}

const char* UsageText()
{
    return "Usage:\n"
           "  quizpack pack [--from plain|aiken] SOURCE [-o OUT]\n"
           "  quizpack unpack QUIZFILE [-o OUT]\n"
           "  quizpack check [--plain|--packed] FILE\n"
           "  quizpack preview [--plain|--packed] QUIZ [-o FILE.pdf|-o FOLDER]\n"
           "  quizpack --help\n"
           "\n"
           "pack     Turns the plain quiz SOURCE (UTF-8, 8 blocks of a question line and four\n"
           "         answer lines; an answer line starts with \"+\" for the right answer, \"-\" "
           "for a\n"
           "         wrong one) into the scrambled Windows-1251 file the program reads, written "
           "to\n"
           "         OUT, by default \"test\" in SOURCE's folder. With --from aiken, SOURCE is a\n"
           "         Moodle Aiken file of exactly eight questions of four options (A. to D.).\n"
           "unpack   Turns a packed quiz file back into the plain UTF-8 form, written to OUT or "
           "to\n"
           "         standard output.\n"
           "check    Reports, line by line, what the program would do with FILE that a teacher\n"
           "         would not expect: unmarked or doubly marked questions, missing or extra\n"
           "         lines, empty answers, \"&\" signs, and texts too big for the window. FILE "
           "may\n"
           "         be plain or packed; --plain or --packed says which when it cannot be told.\n"
           "preview  Draws every screen of QUIZ (plain or packed) as the program shows it: the\n"
           "         eight questions, the right answer marked beside its strip, and the three\n"
           "         faces, one page each: a PDF (NAME-preview.pdf beside QUIZ, or -o FILE.pdf)\n"
           "         or, with -o FOLDER, a PNG picture per screen.\n"
           "\n"
           "An existing OUT is replaced only by a complete new file, never left half written.\n"
           "Exit status: 0 done (check: no problems), 1 the input has problems or a file cannot\n"
           "be read or written, 2 the command line is wrong.\n";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& Arguments)
{
    CommandLine line;
    if (Arguments.empty())
        throw UsageError("no command given" + SeeHelp);
    const std::string& command = Arguments[0];
    if (command == "--help" || command == "-h" || command == "help")
        return line;
    if (command == "pack")
        line.Command = ToolCommand::Pack;
    else if (command == "unpack")
        line.Command = ToolCommand::Unpack;
    else if (command == "check")
        line.Command = ToolCommand::Check;
    else if (command == "preview")
        line.Command = ToolCommand::Preview;
    else
        throw UsageError("unknown command \"" + command + "\"" + SeeHelp);

    std::vector<std::string> files;
    bool optionsEnded = false;
    for (size_t i = 1; i < Arguments.size(); ++i) {
        const std::string& argument = Arguments[i];
        if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-') {
            files.push_back(argument);
            continue;
        }
        const size_t equals = argument.find('=');
        const bool longOption = argument.starts_with("--");
        const std::string option
            = longOption && equals != std::string::npos ? argument.substr(0, equals) : argument;
        const auto value = [&] {
            return longOption && equals != std::string::npos ? argument.substr(equals + 1)
                                                             : TakeValue(Arguments, i, option);
        };
        if (option == "--") {
            optionsEnded = true;
        } else if (option == "--help" || option == "-h") {
            return CommandLine {};
        } else if ((option == "-o" || option == "--output") && line.Command != ToolCommand::Check) {
            line.Output = value();
            if (line.Output->empty())
                throw UsageError("option " + option + " needs a file name" + SeeHelp);
        } else if (option == "--from" && line.Command == ToolCommand::Pack) {
            const std::string format = value();
            if (format == "aiken")
                line.From = SourceFormat::Aiken;
            else if (format == "plain")
                line.From = SourceFormat::Plain;
            else
                throw UsageError(
                    "unknown source format \"" + format + "\" (plain or aiken)" + SeeHelp);
        } else if ((option == "--plain" || option == "--packed")
            && (line.Command == ToolCommand::Check || line.Command == ToolCommand::Preview)) {
            const QuizFileKind kind
                = option == "--plain" ? QuizFileKind::Plain : QuizFileKind::Packed;
            if (line.Kind && *line.Kind != kind)
                throw UsageError("--plain and --packed exclude each other" + SeeHelp);
            line.Kind = kind;
        } else {
            throw UsageError("\"" + command + "\" takes no option \"" + option + "\"" + SeeHelp);
        }
    }
    if (files.empty())
        throw UsageError("\"" + command + "\" needs a file" + SeeHelp);
    if (files.size() > 1)
        throw UsageError(
            "\"" + command + "\" takes one file, not " + std::to_string(files.size()) + SeeHelp);
    line.Input = files[0];
    return line;
}
