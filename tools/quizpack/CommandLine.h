#pragma once

#include "QuizFileKind.h"
#include "SourceText.h"
#include "UsageError.h"

#include <optional>
#include <string>
#include <vector>

enum class ToolCommand { Help, Version, Pack, Unpack, Check, Preview, Launcher, Web };

// What the command line asks for.
struct CommandLine {
    ToolCommand Command = ToolCommand::Help;
    std::string Input; // the file (a folder for launcher)
    std::optional<std::string> Output; // -o
    // --from plain|aiken, --plain or --packed; nothing lets the content tell.
    std::optional<QuizFileKind> Kind;
    std::optional<SourceEncoding> Encoding; // --encoding
    bool Force = false; // --force, for pack and web

    // Raises UsageError for an unknown command or option, a missing or extra file, or an option
    // the command does not take.
    static CommandLine Parse(const std::vector<std::string>& Arguments);
};

// The text --help shows, in the user's language.
std::string UsageText();
// The line --version shows.
std::string VersionText();
