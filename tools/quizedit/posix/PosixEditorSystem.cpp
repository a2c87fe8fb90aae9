#include "AtomicFile.h"
#include "EditorSystem.h"
#include "ToolError.h"
#include "Translate.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
std::string PrivateFolder()
{
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern
        = std::string(temporary && *temporary ? temporary : "/tmp") + "/quizedit-try-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr)
        throw ToolError(Tr("cannot make a folder to try the quiz in: {1}", std::strerror(errno)));
    return name.data();
}

// Forked twice, so that the student program is nobody's child to wait for.
void StartDetached(const std::string& Program, const std::string& Folder)
{
    const pid_t child = ::fork();
    if (child < 0)
        throw ToolError(Tr("cannot start {1}: {2}", Program, std::strerror(errno)));
    if (child == 0) {
        if (::fork() == 0 && ::chdir(Folder.c_str()) == 0)
            ::execl(Program.c_str(), Program.c_str(), static_cast<char*>(nullptr));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
}
}

void StartStudentProgram(const std::string& Program, const std::string& PackedBytes)
{
    if (::access(Program.c_str(), X_OK) != 0)
        throw ToolError(Tr("cannot start {1}: {2}", Program, std::strerror(errno)));
    const std::string folder = PrivateFolder();
    WriteFileAtomically(folder + "/test", PackedBytes);
    StartDetached(Program, folder);
}

std::string StudentProgramBeside(const std::string& EditorPath)
{
    const size_t slash = EditorPath.rfind('/');
    return (slash == std::string::npos ? std::string(".") : EditorPath.substr(0, slash)) + "/quiz";
}

std::string RecoveryCopyPath()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && *state == '/')
        return std::string(state) + "/quizedit/recovery";
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home != '/')
        return {};
    return std::string(home) + "/.local/state/quizedit/recovery";
}
