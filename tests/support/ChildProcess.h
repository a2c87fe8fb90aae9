#pragma once

#include <cerrno>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Runs Body in a forked child and gives back the text it returned, so that a test can change
// what only a whole process can change (its user, its limits, its locks) and still check the
// outcome in the test itself. A child that dies or throws says so in the text.
inline std::string RunInChild(const std::function<std::string()>& Body)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return "pipe failed";
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return "fork failed";
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string result;
        try {
            result = Body();
        } catch (const std::exception& error) {
            result = std::string("child raised: ") + error.what();
        } catch (...) {
            result = "child raised an unknown exception";
        }
        for (size_t done = 0; done < result.size();) {
            const ssize_t count = ::write(pipeEnds[1], result.data() + done, result.size() - done);
            if (count <= 0)
                break;
            done += static_cast<size_t>(count);
        }
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string result;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        result.append(buffer, static_cast<size_t>(count));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        result += " (the child did not exit normally)";
    return result;
}
