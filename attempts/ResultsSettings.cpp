#include "ResultsSettings.h"

#include "UnicodeText.h"

#include <filesystem>
#include <fstream>
#include <iterator>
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

std::filesystem::path PathOf(std::string_view Utf8)
{
    return std::filesystem::path(std::u8string(Utf8.begin(), Utf8.end()));
}

std::string Utf8Of(const std::filesystem::path& Path)
{
    const std::u8string text = Path.u8string();
    return std::string(text.begin(), text.end());
}
}

ResultsSettings ParseResultsSettings(std::string_view Bytes, const std::string& BaseFolder)
{
    if (Bytes.starts_with("\xEF\xBB\xBF"))
        Bytes.remove_prefix(3);
    std::string_view folder;
    bool named = false;
    while (!Bytes.empty()) {
        const size_t end = Bytes.find('\n');
        const std::string_view line = Trimmed(Bytes.substr(0, end));
        Bytes.remove_prefix(end == std::string_view::npos ? Bytes.size() : end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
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
    const std::filesystem::path path = PathOf(folder);
    settings.Folder = path.is_absolute() || BaseFolder.empty() ? std::string(folder)
                                                               : Utf8Of(PathOf(BaseFolder) / path);
    return settings;
}

ResultsSettings ReadResultsSettings(const std::string& Path)
{
    const std::filesystem::path path = PathOf(Path);
    // One look at the folder when there is no file, which is every quiz without results.
    std::error_code error;
    if (std::filesystem::symlink_status(path, error).type()
        == std::filesystem::file_type::not_found)
        return {};
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Unusable("the settings file cannot be read");
    std::string bytes;
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<size_t>(in.gcount()));
        if (bytes.size() > MaxSettingsSize)
            return Unusable("the settings file is too large");
    }
    if (in.bad())
        return Unusable("the settings file cannot be read");
    return ParseResultsSettings(bytes, Utf8Of(path.parent_path()));
}

std::string ResultsSettingsText(std::string_view Folder)
{
    if (const char* fault = FolderFault(Folder))
        throw std::invalid_argument(fault);
    if (Trimmed(Folder) != Folder)
        throw std::invalid_argument("the results folder starts or ends with a space");
    std::string text = "# Each student's attempt at this quiz is written into this folder.\n";
    text.append("results = ").append(Folder).append("\n");
    return text;
}
