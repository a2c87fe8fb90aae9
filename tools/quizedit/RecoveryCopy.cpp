#include "RecoveryCopy.h"

#include "AtomicFile.h"
#include "DocumentFiles.h"
#include "DocumentSource.h"
#include "FileContents.h"
#include "SourceLayout.h"
#include "ToolError.h"
#include "Translate.h"

#include <array>
#include <exception>
#include <filesystem>
#include <system_error>

namespace {
// The copy's first line; a file without it is no recovery copy of ours.
constexpr std::string_view Heading = "quizedit recovery copy 2\n";
constexpr std::array<std::string_view, 3> KindNames = { "plain", "aiken", "packed" };

// Paths are UTF-8 on every system, as the rest of the tool takes them.
std::filesystem::path PathOf(const std::string& Utf8)
{
    return std::filesystem::path(std::u8string(Utf8.begin(), Utf8.end()));
}

// A path on one line: "\" and the line ends escaped.
std::string EscapedLine(const std::string& Text)
{
    std::string line;
    for (const char c : Text)
        line += c == '\\' ? std::string("\\\\")
            : c == '\n'   ? std::string("\\n")
            : c == '\r'   ? std::string("\\r")
                          : std::string(1, c);
    return line + '\n';
}

std::string UnescapedLine(std::string_view Line)
{
    std::string text;
    for (size_t i = 0; i < Line.size(); ++i) {
        if (Line[i] != '\\' || i + 1 == Line.size()) {
            text += Line[i];
            continue;
        }
        const char next = Line[++i];
        text += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return text;
}

struct CopyContent {
    std::string File;
    QuizFileKind Kind = QuizFileKind::Plain;
    // When File was last written as the copy was made, in the file clock's ticks; "-" for no
    // file. Times alone cannot tell a copy from a save in the same clock tick.
    std::string FileTime;
    std::string_view Source;
};

// A file's last write time as a line of the copy; "-" when there is no such file.
std::string WriteTimeOf(const std::string& File)
{
    try {
        std::error_code error;
        const auto time = std::filesystem::last_write_time(PathOf(File), error);
        return error ? "-" : std::to_string(time.time_since_epoch().count());
    } catch (const std::exception&) {
        // A name the system cannot take (not UTF-8, on Windows) names no file.
        return "-";
    }
}

// The next line of Text without its LF, taken off Text; nothing when no LF is left.
std::optional<std::string_view> TakeLine(std::string_view& Text)
{
    const size_t end = Text.find('\n');
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view line = Text.substr(0, end);
    Text.remove_prefix(end + 1);
    return line;
}

std::optional<CopyContent> ParseCopy(std::string_view Bytes)
{
    if (!Bytes.starts_with(Heading))
        return std::nullopt;
    Bytes.remove_prefix(Heading.size());
    const auto kind = TakeLine(Bytes);
    const auto file = TakeLine(Bytes);
    const auto fileTime = TakeLine(Bytes);
    if (!kind || !file || !fileTime)
        return std::nullopt;
    for (size_t k = 0; k < KindNames.size(); ++k)
        if (*kind == KindNames[k])
            return CopyContent { UnescapedLine(*file), static_cast<QuizFileKind>(k),
                std::string(*fileTime), Bytes };
    return std::nullopt;
}

std::optional<CopyContent> ReadCopy(const std::string& Path, std::string& Bytes)
{
    try {
        Bytes = ReadFileContents(Path);
    } catch (const ToolError&) {
        return std::nullopt;
    }
    return ParseCopy(Bytes);
}

// Whether the copy at Path holds changes that its file has not had since: the file is not
// there, or is as it was when the copy was made, or was last written before the copy.
bool NewerThanFile(const std::string& Path, const CopyContent& Copy)
{
    const std::string savedTime = WriteTimeOf(Copy.File);
    if (savedTime == "-" || savedTime == Copy.FileTime)
        return true;
    try {
        std::error_code error;
        const auto copyTime = std::filesystem::last_write_time(PathOf(Path), error);
        const auto fileTime = std::filesystem::last_write_time(PathOf(Copy.File), error);
        return !error && fileTime < copyTime;
    } catch (const std::exception&) {
        return false;
    }
}
}

void WriteRecoveryCopy(const QuizDocument& Document, const std::string& Path)
{
    try {
        std::error_code ignored;
        const std::filesystem::path folder = PathOf(Path).parent_path();
        if (!folder.empty())
            std::filesystem::create_directories(folder, ignored);
    } catch (const std::exception&) {
        // Left to the write below, which names the path in its message.
    }
    std::string bytes(Heading);
    bytes += KindNames[static_cast<size_t>(Document.FileKind())];
    bytes += '\n';
    bytes += EscapedLine(Document.File());
    bytes += (Document.File().empty() ? "-" : WriteTimeOf(Document.File())) + '\n';
    bytes += PlainSourceOf(Document.Quiz());
    WriteFileAtomically(Path, bytes);
}

std::optional<RecoveryOffer> FindRecoveryCopy(const std::string& Path)
{
    std::string bytes;
    const auto copy = ReadCopy(Path, bytes);
    if (!copy || (!copy->File.empty() && !NewerThanFile(Path, *copy)))
        return std::nullopt;
    return RecoveryOffer { copy->File };
}

QuizDocument RestoreRecoveryCopy(const std::string& Path)
{
    const std::string bytes = ReadFileContents(Path);
    const auto copy = ParseCopy(bytes);
    if (!copy)
        throw ToolError(Tr("{1} is not a recovery copy of the quiz editor", Path));
    const OpenedDocument opened = OpenQuizBytes(Path, copy->Source, QuizFileKind::Plain);
    // Saved over its file, the restored quiz keeps how that file was written, as when opened.
    std::shared_ptr<const SourceLayout> layout;
    if (!copy->File.empty() && copy->Kind != QuizFileKind::Packed) {
        try {
            layout = std::make_shared<SourceLayout>(
                LayoutOfSource(ReadFileContents(copy->File), copy->Kind));
        } catch (const ToolError&) {
            // A file gone or unreadable since: the quiz is saved as a new one would be.
        }
    }
    QuizDocument document(opened.Document.Quiz(), copy->File, copy->Kind, layout);
    document.MarkDirty();
    return document;
}

void RemoveRecoveryCopy(const std::string& Path)
{
    try {
        std::error_code ignored;
        std::filesystem::remove(PathOf(Path), ignored);
    } catch (const std::exception&) {
        // A name the system cannot take names no copy.
    }
}
