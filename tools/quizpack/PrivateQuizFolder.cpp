/*
 * Gives the window a folder of its own to read the quiz from and puts things back afterwards. The
 * constructor notes the current folder, makes the new one, writes the quiz there and moves in; the
 * destructor undoes this in reverse. The current folder belongs to the whole process, so relative
 * paths used anywhere meanwhile resolve inside the temporary one.
 */
#include "PrivateQuizFolder.h"

#include "AtomicFile.h"
#include "ToolError.h"
#include "Translate.h"

#include <cerrno>
#include <cstring>
#include <stdlib.h>
#include <system_error>
#ifdef _WIN32
#include "Win32Text.h"
#endif

namespace {
#ifdef _WIN32
std::filesystem::path MakeFolder()
{
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error)
        throw ToolError(Tr("cannot make a temporary folder for the window: {1}", error.message()));
    // A name no other run uses at once: this process's number and a count.
    static unsigned counter = 0;
    // Only a name already taken leads to another attempt; any other error would come back each
    // time, so it ends the loop. The static counter goes on between calls, so a later folder in
    // the same run starts with a new name.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path folder = base
            / ("quizpack-preview-" + std::to_string(GetCurrentProcessId()) + "-"
                + std::to_string(counter++));
        if (CreateDirectoryW(folder.c_str(), nullptr))
            return folder;
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    throw ToolError(
        Tr("cannot make a temporary folder for the window: {1}", SystemErrorText(GetLastError())));
}

std::string Utf8Path(const std::filesystem::path& Path)
{
    const std::u8string text = Path.u8string();
    return { reinterpret_cast<const char*>(text.data()), text.size() };
}
#else
std::filesystem::path MakeFolder()
{
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    // mkdtemp writes the chosen letters over the six X's in place, so the string must be writable
    // and afterwards holds the folder's path. Without a known temporary folder, "/tmp" serves.
    std::string pattern = ((error ? "/tmp" : base) / "quizpack-preview-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw ToolError(
            Tr("cannot make a temporary folder for the window: {1}", std::strerror(errno)));
    return pattern;
}

std::string Utf8Path(const std::filesystem::path& Path) { return Path.string(); }
#endif
}

PrivateQuizFolder::PrivateQuizFolder(std::string_view QuizBytes)
    : m_Previous(std::filesystem::current_path())
    , m_Path(MakeFolder())
{
    // The destructor does not run for an object whose constructor throws, so the new folder has to
    // be removed here.
    try {
        WriteFileAtomically(Utf8Path(m_Path / "test"), QuizBytes);
        std::filesystem::current_path(m_Path);
    } catch (const std::filesystem::filesystem_error& error) {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
        throw ToolError(error.what());
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
        throw;
    }
}

PrivateQuizFolder::~PrivateQuizFolder()
{
    // The process leaves the folder before removing it, since Windows does not delete a current
    // folder. The error codes keep a failure from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::current_path(m_Previous, ignored);
    std::filesystem::remove_all(m_Path, ignored);
}
