#pragma once

#include "QuizFileKind.h"
#include "UsageError.h"

#include <optional>
#include <string>
#include <vector>

enum class ToolCommand { Help, Pack, Unpack, Check, Preview };
enum class SourceFormat { Plain, Aiken };

// What the command line asks for.
struct CommandLine {
    ToolCommand Command = ToolCommand::Help;
    std::string Input;
    std::optional<std::string> Output; // -o
    SourceFormat From = SourceFormat::Plain; // --from, for pack
    std::optional<QuizFileKind> Kind; // --plain or --packed, for check and preview

    // Raises UsageError for an unknown command or option, a missing or extra file, or an option
    // the command does not take.
    static CommandLine Parse(const std::vector<std::string>& Arguments);
};

// The text --help shows.
const char* UsageText();
