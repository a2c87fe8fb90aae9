#include "FuzzFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {
[[noreturn]] void Fail(const char* What)
{
    std::perror(What);
    std::abort();
}
}

const FuzzFolder& FuzzFolder::Instance()
{
    static const FuzzFolder folder;
    return folder;
}

FuzzFolder::FuzzFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quiz-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        Fail("mkdtemp");
    m_Path = pattern;
}

FuzzFolder::~FuzzFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

void FuzzFolder::WriteFile(const char* Name, const uint8_t* Data, size_t Size) const
{
    const std::string path = m_Path + "/" + Name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        Fail("open");
    for (size_t done = 0; done < Size;) {
        const ssize_t count = ::write(fd, Data + done, Size - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            Fail("write");
        done += static_cast<size_t>(count);
    }
    if (::close(fd) != 0)
        Fail("close");
}
