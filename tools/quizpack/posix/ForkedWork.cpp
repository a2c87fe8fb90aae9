#include "ForkedWork.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <sys/wait.h>
#include <unistd.h>

namespace {
void WriteAll(int Descriptor, const std::string& Text)
{
    for (size_t done = 0; done < Text.size();) {
        const ssize_t count = ::write(Descriptor, Text.data() + done, Text.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return;
        done += static_cast<size_t>(count);
    }
}

std::string ReadAll(int Descriptor)
{
    std::string text;
    char block[4096];
    for (;;) {
        const ssize_t count = ::read(Descriptor, block, sizeof block);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return text;
        text.append(block, static_cast<size_t>(count));
    }
}
}

std::optional<std::string> RunForked(const std::function<std::string()>& Work)
{
    int ends[2];
    if (::pipe(ends) != 0)
        return std::nullopt;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(ends[0]);
        int status = 1;
        try {
            WriteAll(ends[1], Work());
            status = 0;
        } catch (const std::exception&) {
        }
        // The parent's buffers and exit handlers are the parent's to run.
        ::_exit(status);
    }
    ::close(ends[1]);
    const std::string text = ReadAll(ends[0]);
    ::close(ends[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}
