#pragma once

#include "WholeFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// What one run of the real quizpack binary gave: its exit status and everything it wrote.
struct QuizpackResult {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

// Runs quizpack with Arguments in the current folder, in English. InChild runs in the child
// process just before the program starts, to take away what the test wants taken away (a user's
// rights, room on the disk) or to set its language. Standard output and error go to files, so
// neither can fill up and block.
inline QuizpackResult RunQuizpack(
    const std::vector<std::string>& Arguments, const std::function<void()>& InChild = {})
{
    const auto folder = std::filesystem::temp_directory_path();
    std::string outName = (folder / "quizpack-out-XXXXXX").string();
    std::string errName = (folder / "quizpack-err-XXXXXX").string();
    const int outFd = ::mkstemp(outName.data());
    const int errFd = ::mkstemp(errName.data());
    if (outFd < 0 || errFd < 0)
        throw std::runtime_error("mkstemp failed");
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        ::dup2(outFd, 1);
        ::dup2(errFd, 2);
        // English unless the test asks for another language.
        ::setenv("LC_ALL", "C.UTF-8", 1);
        ::unsetenv("LANGUAGE");
        if (InChild)
            InChild();
        std::vector<char*> argv { const_cast<char*>(QUIZPACK_PATH) };
        for (const std::string& argument : Arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(QUIZPACK_PATH, argv.data());
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    ::close(outFd);
    ::close(errFd);
    QuizpackResult result;
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.Out = ReadWholeFile(outName);
    result.Err = ReadWholeFile(errName);
    std::filesystem::remove(outName);
    std::filesystem::remove(errName);
    return result;
}

// The committed sample's plain source.
inline std::string SampleSource()
{
    return ReadWholeFile(std::filesystem::path(EXAMPLES_DIR) / "test.txt");
}
