#include "PrivateQuizFolder.h"

#include "AtomicFile.h"
#include "ToolError.h"
#include "Translate.h"

#include <cerrno>
#include <cstring>
#include <stdlib.h>
#include <system_error>

namespace {
std::filesystem::path MakeFolder()
{
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    std::string pattern = ((error ? "/tmp" : base) / "quizpack-preview-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw ToolError(
            Tr("cannot make a temporary folder for the window: {1}", std::strerror(errno)));
    return pattern;
}
}

PrivateQuizFolder::PrivateQuizFolder(std::string_view QuizBytes)
    : m_Previous(std::filesystem::current_path())
    , m_Path(MakeFolder())
{
    try {
        WriteFileAtomically((m_Path / "test").string(), QuizBytes);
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
    std::error_code ignored;
    std::filesystem::current_path(m_Previous, ignored);
    std::filesystem::remove_all(m_Path, ignored);
}
