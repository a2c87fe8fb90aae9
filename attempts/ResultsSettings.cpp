/*
 * Turns settings text into a ResultsSettings and back. ReadResultsSettings loads the bytes and
 * hands them, with the file's own folder, to ParseResultsSettings, which walks the lines and
 * checks the folder found. Both answer a bad file with a result from Unusable instead of an
 * exception, while ResultsSettingsText throws. Reader and writer share Trimmed and FolderFault, so
 * a folder the writer accepts also passes the reader's checks.
 */
#include "ResultsSettings.h"

#include "SystemFiles.h"
#include "UnicodeText.h"

#include <stdexcept>

namespace {
constexpr size_t MaxSettingsSize = 64 * 1024;

std::string_view Trimmed(std::string_view Text)
{
    while (!Text.empty() && (Text.front() == ' ' || Text.front() == '\t'))
        Text.remove_prefix(1);
    while (!Text.empty() && (Text.back() == ' ' || Text.back() == '\t' || Text.back() == '\r'))
        Text.remove_suffix(1);
    return Text;
}

// Why Folder cannot name a results folder, or nothing when it can.
const char* FolderFault(std::string_view Folder)
{
    if (Trimmed(Folder).empty())
        return "the results folder is empty";
    if (!DecodeUtf8(Folder).Valid)
        return "the results folder is not UTF-8 text";
    for (const char c : Folder)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return "the results folder holds a control character";
    return nullptr;
}

ResultsSettings Unusable(std::string Problem)
{
    ResultsSettings settings;
    settings.On = true;
    settings.Problem = std::move(Problem);
    return settings;
}
}

ResultsSettings ParseResultsSettings(std::string_view Bytes, const std::string& BaseFolder)
{
    // Left in place, the mark would become part of the first key, and a first line "results = x"
    // would not match.
    if (Bytes.starts_with("\xEF\xBB\xBF"))
        Bytes.remove_prefix(3);
    std::string_view folder;
    bool named = false;
    while (!Bytes.empty()) {
        const size_t end = Bytes.find('\n');
        // Without a final newline end is npos, so substr takes the rest; trimming also drops the
        // CR of a CRLF ending.
        const std::string_view line = Trimmed(Bytes.substr(0, end));
        Bytes.remove_prefix(end == std::string_view::npos ? Bytes.size() : end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        // Only the first equals sign splits, so "results = a=b" names the folder "a=b".
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        // A later results line replaces an earlier one, even when its value is empty.
        if (Trimmed(line.substr(0, equals)) == "results") {
            folder = Trimmed(line.substr(equals + 1));
            named = true;
        }
    }
    if (!named)
        return Unusable("the settings name no results folder");
    if (const char* fault = FolderFault(folder))
        return Unusable(fault);
    ResultsSettings settings;
    settings.On = true;
    settings.Folder = IsFullPath(folder) || BaseFolder.empty()
        ? std::string(folder)
        : FileInFolder(BaseFolder, std::string(folder));
    return settings;
}

ResultsSettings ReadResultsSettings(const std::string& Path)
{
    std::string bytes;
    switch (ReadSmallFile(Path, MaxSettingsSize, bytes)) {
    case SmallFileRead::Missing:
        return {};
    case SmallFileRead::Unreadable:
        return Unusable("the settings file cannot be read");
    case SmallFileRead::TooLarge:
        return Unusable("the settings file is too large");
    case SmallFileRead::Read:
        break;
    }
    return ParseResultsSettings(bytes, FolderOfPath(Path));
}

std::string ResultsSettingsText(std::string_view Folder)
{
    if (const char* fault = FolderFault(Folder))
        throw std::invalid_argument(fault);
    // Parsing trims the value, so outer spaces would not survive being read back.
    if (Trimmed(Folder) != Folder)
        throw std::invalid_argument("the results folder starts or ends with a space");
    std::string text = "# Each student's attempt at this quiz is written into this folder.\n";
    text.append("results = ").append(Folder).append("\n");
    return text;
}
