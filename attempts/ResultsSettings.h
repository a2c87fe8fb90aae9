#pragma once

#include <string>
#include <string_view>

// The settings file beside the packed quiz that turns results on: UTF-8 text (a byte-order mark
// allowed) of "key = value" lines, blank lines and lines starting with "#" passed over, keys a
// reader does not know passed over too. One key so far:
//
//   # Each student's attempt at this quiz is written into this folder.
//   results = \\server\share\7b
//
// A relative folder is taken from the folder the settings file is in.

// The name of the settings file, in the folder of the quiz file "test".
constexpr std::string_view ResultsSettingsName = "test.settings";

// What the student's program makes of the settings file.
struct ResultsSettings {
    // No settings file: results off, exactly as a quiz always was.
    bool On = false;
    // The folder attempts go into; empty when On but the file named nothing usable, in which
    // case the attempt is kept on this computer and the line under the face says so.
    std::string Folder;
    // For On with no Folder, in English: what was wrong with the file.
    std::string Problem;
};

// Reads the settings file at Path (UTF-8); never raises. A missing file is the only thing that
// turns results off; one that cannot be read, is above 64 KiB or names no usable folder turns
// them on without a folder.
ResultsSettings ReadResultsSettings(const std::string& Path);

// The same for the file's Bytes; BaseFolder (UTF-8) is the folder the file is in.
ResultsSettings ParseResultsSettings(std::string_view Bytes, const std::string& BaseFolder);

// The text of a settings file naming Folder, which ParseResultsSettings reads back to Folder.
// Raises std::invalid_argument when Folder is empty, all spaces, not UTF-8 or holds a control
// character, which no settings file can carry.
std::string ResultsSettingsText(std::string_view Folder);
