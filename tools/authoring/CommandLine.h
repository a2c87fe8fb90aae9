#pragma once

#include "QuizFileKind.h"
#include "SourceText.h"
#include "UsageError.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ToolCommand {
    Help,
    Version,
    Pack,
    Unpack,
    Check,
    Preview,
    Launcher,
    Drop,
    Web,
    Scorm,
    Results
};

// What the command line asks for.
struct CommandLine {
    ToolCommand Command = ToolCommand::Help;
    std::string Input; // the file (a folder for launcher and results; empty for drop without one)
    std::optional<std::string> Output; // -o
    // --from plain|aiken, --plain or --packed; nothing lets the content tell.
    std::optional<QuizFileKind> Kind;
    std::optional<SourceEncoding> Encoding; // --encoding
    bool Force = false; // --force, for pack, web and scorm
    // --results, for pack: the folder the students' programs write their attempts into.
    std::optional<std::string> Results;
    std::optional<std::string> Quiz; // --quiz, for results
    bool AllAttempts = false; // --all-attempts, for results

    // Raises UsageError for an unknown command or option, a missing or extra file, or an option
    // the command does not take.
    static CommandLine Parse(const std::vector<std::string>& Arguments);
};

// Whether Word, as the first argument, is a command or an option rather than a file's name.
bool NamesACommand(std::string_view Word);

// The text --help shows, in the user's language; quizpack.exe adds what is its own.
std::string UsageText();
// The line --version shows.
std::string VersionText();
