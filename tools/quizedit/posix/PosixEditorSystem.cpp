#include "AtomicFile.h"
#include "EditorSystem.h"
#include "ToolError.h"
#include "Translate.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr std::string_view TryFolderPrefix = "quizedit-try-";

std::string TemporaryRoot()
{
    const char* temporary = std::getenv("TMPDIR");
    return temporary && *temporary ? temporary : "/tmp";
}

// The folder open and locked: the lock says that a student program is still working in it.
int LockFolder(const std::string& Folder, bool Wait)
{
    const int folder = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return -1;
    if (::flock(folder, LOCK_EX | (Wait ? 0 : LOCK_NB)) != 0) {
        ::close(folder);
        return -1;
    }
    return folder;
}

std::string PrivateFolder()
{
    std::vector<char> name;
    const std::string pattern = TemporaryRoot() + "/" + std::string(TryFolderPrefix) + "XXXXXX";
    name.assign(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr)
        throw ToolError(Tr("cannot make a folder to try the quiz in: {1}", std::strerror(errno)));
    return name.data();
}

// The quiz file and its folder, with calls that are safe in a forked child: the paths are made
// before the fork.
struct TryFolder {
    std::string Folder;
    std::string Quiz;

    void Remove() const
    {
        ::unlink(Quiz.c_str());
        ::rmdir(Folder.c_str());
    }
};

void Report(int Pipe, int Error)
{
    while (::write(Pipe, &Error, sizeof Error) < 0 && errno == EINTR) { }
}

// Forked twice, so that the editor waits for no one: the second child keeps the folder's lock,
// waits for the student program and removes the folder after it. The student program's start
// tells a failure to the editor through Pipe, which its start closes.
void StartKept(const std::string& Program, const TryFolder& Try, int Lock)
{
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        throw ToolError(Tr("cannot start {1}: {2}", Program, std::strerror(errno)));
    const pid_t first = ::fork();
    if (first < 0) {
        const int error = errno;
        ::close(pipe[0]);
        ::close(pipe[1]);
        throw ToolError(Tr("cannot start {1}: {2}", Program, std::strerror(error)));
    }
    if (first == 0) {
        ::close(pipe[0]);
        if (::fork() != 0)
            ::_exit(0);
        const pid_t student = ::fork();
        if (student == 0) {
            ::close(Lock);
            if (::chdir(Try.Folder.c_str()) == 0)
                ::execl(Program.c_str(), Program.c_str(), static_cast<char*>(nullptr));
            Report(pipe[1], errno);
            ::_exit(127);
        }
        if (student < 0)
            Report(pipe[1], errno);
        ::close(pipe[1]);
        while (student > 0 && ::waitpid(student, nullptr, 0) < 0 && errno == EINTR) { }
        Try.Remove();
        ::_exit(0);
    }
    ::close(pipe[1]);
    while (::waitpid(first, nullptr, 0) < 0 && errno == EINTR) { }
    int error = 0;
    ssize_t got = 0;
    while ((got = ::read(pipe[0], &error, sizeof error)) < 0 && errno == EINTR) { }
    ::close(pipe[0]);
    if (got == static_cast<ssize_t>(sizeof error))
        throw ToolError(Tr("cannot start {1}: {2}", Program, std::strerror(error)));
}
}

void StartStudentProgram(const std::string& Program, const std::string& PackedBytes)
{
    if (::access(Program.c_str(), X_OK) != 0)
        throw ToolError(Tr("cannot start {1}: {2}", Program, std::strerror(errno)));
    const std::string folder = PrivateFolder();
    const TryFolder tried { folder, folder + "/test" };
    const int lock = LockFolder(folder, true);
    try {
        if (lock < 0)
            throw ToolError(
                Tr("cannot make a folder to try the quiz in: {1}", std::strerror(errno)));
        WriteFileAtomically(tried.Quiz, PackedBytes);
        StartKept(Program, tried, lock);
    } catch (...) {
        // The keeper, if it ran, has removed the folder already; nothing else is left.
        tried.Remove();
        if (lock >= 0)
            ::close(lock);
        throw;
    }
    ::close(lock);
}

void RemoveLeftTryFolders()
{
    const std::string root = TemporaryRoot();
    DIR* folders = ::opendir(root.c_str());
    if (folders == nullptr)
        return;
    std::vector<std::string> left;
    while (const dirent* entry = ::readdir(folders))
        if (std::string_view(entry->d_name).starts_with(TryFolderPrefix))
            left.push_back(root + "/" + entry->d_name);
    ::closedir(folders);
    for (const std::string& folder : left) {
        // Locked while a student program of another editor still works in it.
        const int lock = LockFolder(folder, false);
        if (lock < 0)
            continue;
        TryFolder { folder, folder + "/test" }.Remove();
        ::close(lock);
    }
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
