/*
 * Turns the tool's arguments into one CommandLine and holds the help and version texts. A single
 * table gives each command its enum value and the option spellings it accepts; the parser and
 * NamesACommand both search it, so a command has to be added only there to be known to both. Parse
 * settles the command from the first argument, then walks the rest from left to right, sorting
 * them into options and file names, and checks the number of files last. Refusals leave through
 * Refuse as a UsageError, so no half-read command line is returned.
 */
#include "CommandLine.h"

#include "Translate.h"

#include <algorithm>
#include <array>
#include <string_view>

#ifndef QUIZ_VERSION
#error "QUIZ_VERSION must be defined by the build"
#endif

namespace {
// A command's name, and the options it takes besides --help.
struct CommandEntry {
    std::string_view Name;
    ToolCommand Command;
    // Spellings are compared whole, so a short and a long form each need an entry. Being listed
    // only lets an option through: Parse needs a branch for it too, since a listed option without
    // one would be accepted and do nothing.
    std::vector<std::string_view> Options;
};

// The table is built on the first call and shared by later ones. It never changes after that,
// which lets Parse keep an iterator into it for its whole run.
const std::vector<CommandEntry>& Commands()
{
    static const std::vector<CommandEntry> commands = {
        { "pack", ToolCommand::Pack,
            { "-o", "--output", "--from", "--encoding", "--force", "--results" } },
        { "unpack", ToolCommand::Unpack, { "-o", "--output" } },
        { "check", ToolCommand::Check, { "--from", "--plain", "--packed", "--encoding" } },
        { "preview", ToolCommand::Preview,
            { "-o", "--output", "--from", "--plain", "--packed", "--encoding" } },
        { "launcher", ToolCommand::Launcher, { "-o", "--output" } },
        { "drop", ToolCommand::Drop, {} },
        { "web", ToolCommand::Web,
            { "-o", "--output", "--from", "--plain", "--packed", "--encoding", "--force" } },
        { "scorm", ToolCommand::Scorm,
            { "-o", "--output", "--from", "--plain", "--packed", "--encoding", "--force" } },
        { "results", ToolCommand::Results, { "-o", "--output", "--quiz", "--all-attempts" } },
    };
    return commands;
}

// Ends the parse with the UsageError that ExitStatusOf prints and turns into status 2. What is a
// finished, translated phrase, put in place of {1}: unknown command "pak"; see quizpack --help.
// Being noreturn, it lets callers go on without an else.
[[noreturn]] void Refuse(const std::string& What)
{
    throw UsageError(Tr("{1}; see quizpack --help", What));
}

// Several options write the one Kind, so a repeat is accepted when it says the same and refused
// when it differs: "--from plain --plain" passes, "--plain --packed" does not.
void SetKind(CommandLine& Line, QuizFileKind Kind)
{
    if (Line.Kind && *Line.Kind != Kind)
        Refuse(Tr("--from, --plain and --packed must agree on what the file is"));
    Line.Kind = Kind;
}
}

// Each Tr call here is one message, made of all its joined literals. A catalogue such as
// MoCatalogue finds a message by its exact English text, so changing even a space brings back the
// English for that whole message until the catalogue is changed to match.
std::string UsageText()
{
    std::string text
        = Tr("Usage:\n"
             "  quizpack pack [--from plain|aiken] [--encoding ENC] [--force] SOURCE [-o OUT]\n"
             "                [--results FOLDER]\n"
             "  quizpack unpack QUIZFILE [-o OUT]\n"
             "  quizpack check [--from plain|aiken|--plain|--packed] [--encoding ENC] FILE\n"
             "  quizpack preview [--from plain|aiken|--plain|--packed] [--encoding ENC] QUIZ\n"
             "                   [-o FILE.pdf|-o FOLDER]\n"
             "  quizpack launcher FOLDER [-o FILE]\n"
             "  quizpack drop [FILE]\n"
             "  quizpack web [--from plain|aiken|--plain|--packed] [--encoding ENC] [--force]\n"
             "               QUIZ [-o FILE.html]\n"
             "  quizpack --help | --version\n"
             "\n"
             "pack      Turns the plain quiz SOURCE into the scrambled Windows-1251 file the\n"
             "          program reads, written to OUT, by default \"test\" in SOURCE's folder.\n"
             "          SOURCE has 8 blocks of a question line and four answer lines; an\n"
             "          answer line starts with \"+\" for the right answer and \"-\" for a wrong\n"
             "          one; blank lines may stand between the blocks. With --from aiken (or\n"
             "          when the file plainly is one), SOURCE is a Moodle Aiken file of eight\n"
             "          questions of four options, A. to D. pack checks the quiz as check\n"
             "          does: a problem that changes the scores or breaks the file (a\n"
             "          question without \"+\" or with two, an empty answer, a missing or extra\n"
             "          line, a character Windows-1251 cannot hold) stops it, unless --force\n"
             "          is given; a problem of looks is shown as a warning. It says what it\n"
             "          wrote, and when it replaced a file. With --results FOLDER it also\n"
             "          writes \"test.settings\" beside OUT: the students' programs then ask\n"
             "          each student's name and write each attempt into FOLDER.\n"
             "unpack    Turns a packed quiz file back into the plain UTF-8 form, written to\n"
             "          OUT or to standard output.\n"
             "check     Reports, line by line, what the program would do with FILE that a\n"
             "          teacher would not expect: everything pack checks, and texts too big\n"
             "          for the window. FILE may be a plain quiz, an Aiken file or a packed\n"
             "          quiz; --from, --plain or --packed says which when it cannot be told.\n"
             "preview   Draws every screen of QUIZ as the program shows it: the eight\n"
             "          questions, the right answer marked beside its strip, and the three\n"
             "          faces, one page each: a PDF (NAME-preview.pdf beside QUIZ, or -o\n"
             "          FILE.pdf) or, with -o FOLDER, a PNG picture per screen. A quiz that\n"
             "          pack would refuse gets no preview.\n"
             "launcher  Writes a desktop entry that starts the quiz in FOLDER, where its\n"
             "          \"test\" is, to FILE (ending in .desktop) or to standard output: for\n"
             "          the pupils' desktops.\n"
             "drop      What a quiz file dropped on the tool does, for a teacher who opens\n"
             "          no terminal: packs FILE as pack does, writes its preview as preview\n"
             "          does, both beside it, and shows in a message box what was written,\n"
             "          or every problem found when nothing was. Without FILE the box says\n"
             "          how to use it.\n"
             "web       Writes one web page that holds the program and QUIZ (a source or a\n"
             "          packed quiz), to FILE.html or NAME.html beside QUIZ: opened in any\n"
             "          browser, offline, from a USB stick, a shared folder or a web server,\n"
             "          it shows the same window. It checks QUIZ and refuses as pack does.\n"
             "\n"
             "A source may be saved as UTF-8, as UTF-16 with a byte-order mark, or as\n"
             "Windows-1251; --encoding utf-8, utf-16 or windows-1251 says which when the\n"
             "guess is wrong. An existing OUT is replaced only by a complete new file, never\n"
             "left half written.\n"
             "Exit status: 0 done (check: no problems), 1 the input has problems or a file\n"
             "cannot be read or written, 2 the command line is wrong.\n");
    // A message of its own, so editing it leaves the translation of the long text above in force.
    // Its first newline makes the blank line after the exit statuses.
    text += Tr("\n"
               "  quizpack results FOLDER [--quiz QUIZ] [-o FILE.csv|-o FILE.xlsx]\n"
               "                   [--all-attempts]\n"
               "results   Shows the class from the attempt files the students' programs wrote\n"
               "          into FOLDER: each student's first finished attempt (every one with\n"
               "          --all-attempts), sorted by name, what each question did, and the\n"
               "          files set apart with the reason (damaged, unfinished, repeated, or\n"
               "          of another quiz: QUIZ, a packed quiz or its source, says which quiz;\n"
               "          without it, the one most attempts are of). -o writes the students'\n"
               "          sheet as CSV, or both sheets as an .xlsx workbook.\n");
    text += Tr("\n"
               "  quizpack scorm [--from plain|aiken|--plain|--packed] [--encoding ENC]\n"
               "                 [--force] QUIZ [-o FILE.zip]\n"
               "scorm     Writes the page web writes as a SCORM 1.2 package for a school's\n"
               "          learning platform, to FILE.zip or NAME.zip beside QUIZ: uploaded\n"
               "          there, it reports each student's score and answers to the\n"
               "          platform's gradebook. It checks QUIZ and refuses as pack does.\n");
    return text;
}

// Judges the word alone, without looking for a file: "pack" is the command even where a file is
// called that, and a name starting with "-" counts as an option. "help" is tested separately
// because the table has no entry for it. An empty word gives false.
bool NamesACommand(std::string_view Word)
{
    return Word.starts_with('-') || Word == "help"
        || std::any_of(Commands().begin(), Commands().end(),
            [&](const CommandEntry& Entry) { return Entry.Name == Word; });
}

// Not passed through Tr, so the line is the same in every language. QUIZ_VERSION has to be text,
// such as a string literal, to be joined here.
std::string VersionText() { return std::string("quizpack ") + QUIZ_VERSION + "\n"; }

// The first thing that settles the result wins, so order matters: "pack --help --bogus" asks for
// the help, while "pack --bogus --help" is refused because of --bogus.
CommandLine CommandLine::Parse(const std::vector<std::string>& Arguments)
{
    // A fresh CommandLine already holds the command Help, so returning it untouched asks for the
    // help text.
    CommandLine line;
    if (Arguments.empty())
        Refuse(Tr("no command given"));
    const std::string& command = Arguments[0];
    if (command == "--help" || command == "-h" || command == "help")
        return line;
    // Known only as the first argument, and whatever follows it is ignored; "pack --version" is
    // refused below as an option pack does not take.
    if (command == "--version") {
        line.Command = ToolCommand::Version;
        return line;
    }
    // The entry is found before any option is read, because it decides which options are allowed.
    const auto entry = std::find_if(Commands().begin(), Commands().end(),
        [&](const CommandEntry& Entry) { return Entry.Name == command; });
    if (entry == Commands().end())
        Refuse(Tr("unknown command \"{1}\"", command));
    line.Command = entry->Command;

    std::vector<std::string> files;
    bool optionsEnded = false;
    for (size_t i = 1; i < Arguments.size(); ++i) {
        const std::string& argument = Arguments[i];
        // A lone "-" and an empty argument count as file names, so neither is refused as an
        // unknown option or as a missing file.
        if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-') {
            files.push_back(argument);
            continue;
        }
        // Only long options can carry their value after "=": "--encoding=utf-8" has its "=" at 10,
        // giving the option "--encoding" and the value "utf-8". The first "=" splits, so
        // "--output=a=b.pdf" names the file "a=b.pdf". "-o=x" stays whole and is refused.
        const size_t equals = argument.find('=');
        const bool longOption = argument.starts_with("--");
        const bool joined = longOption && equals != std::string::npos;
        const std::string option = joined ? argument.substr(0, equals) : argument;
        // Call this once per option, and only for one that takes a value: without a joined value
        // it moves i on, so the loop does not read the value again as an argument. The next
        // argument is taken whatever it looks like, so "-o --force" names a file "--force".
        const auto value = [&] {
            if (joined)
                return argument.substr(equals + 1);
            if (i + 1 >= Arguments.size())
                Refuse(Tr("option {1} needs a value", option));
            return Arguments[++i];
        };
        // After "--" the rest are file names, which is how a file called "-quiz.txt" can be given.
        if (option == "--") {
            optionsEnded = true;
            continue;
        }
        // Tested before the table, where no command lists it. Returning a new CommandLine drops
        // what was read so far, so the caller sees Help and not the command.
        if (option == "--help" || option == "-h")
            return CommandLine {};
        // This comes before a value is taken, so an option the command does not take is reported
        // by its own name even when its value is missing too.
        if (std::find(entry->Options.begin(), entry->Options.end(), option) == entry->Options.end())
            Refuse(Tr("\"{1}\" takes no option \"{2}\"", command, option));
        if (option == "-o" || option == "--output") {
            line.Output = value();
            // An empty name can come from "--output=" or from an empty next argument. When -o is
            // given twice, the later one replaces the earlier.
            if (line.Output->empty())
                Refuse(Tr("option {1} needs a file name", option));
        } else if (option == "--from") {
            // A packed file cannot be named this way: "--from packed" is refused as an unknown
            // format, and --packed is the option for it.
            const std::string format = value();
            if (format == "aiken")
                SetKind(line, QuizFileKind::Aiken);
            else if (format == "plain")
                SetKind(line, QuizFileKind::Plain);
            else
                Refuse(Tr("unknown source format \"{1}\" (plain or aiken)", format));
        } else if (option == "--plain" || option == "--packed") {
            SetKind(line, option == "--plain" ? QuizFileKind::Plain : QuizFileKind::Packed);
        } else if (option == "--encoding") {
            const std::string name = value();
            // EncodingNamed gives nothing for an unknown name, so an empty Encoding after the loop
            // means that the option was not given.
            line.Encoding = EncodingNamed(name);
            if (!line.Encoding)
                Refuse(Tr("unknown encoding \"{1}\" (utf-8, utf-16 or windows-1251)", name));
        } else if (option == "--force") {
            line.Force = true;
        } else if (option == "--quiz") {
            line.Quiz = value();
            if (line.Quiz->empty())
                Refuse(Tr("option {1} needs a file name", option));
        } else if (option == "--results") {
            line.Results = value();
            if (line.Results->empty())
                Refuse(Tr("option {1} needs a folder", option));
        } else if (option == "--all-attempts") {
            line.AllAttempts = true;
        }
    }
    // drop without a file says, in its box, how to use it.
    if (files.empty() && line.Command == ToolCommand::Drop)
        return line;
    // Files are counted only after the loop, so they may stand before, between or after the
    // options, and a wrong option is reported ahead of a missing file.
    if (files.empty())
        Refuse(line.Command == ToolCommand::Launcher || line.Command == ToolCommand::Results
                ? Tr("\"{1}\" needs a folder", command)
                : Tr("\"{1}\" needs a file", command));
    // A name with a space that the shell was not told to keep together arrives here as two files.
    if (files.size() > 1)
        Refuse(Tr("\"{1}\" takes one file, not {2}", command, files.size()));
    line.Input = files[0];
    return line;
}
