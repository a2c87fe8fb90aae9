#pragma once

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

inline std::string ReadWholeFile(const std::filesystem::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + Path.string());
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

inline void WriteWholeFile(const std::filesystem::path& Path, const std::string& Bytes)
{
    std::ofstream out(Path, std::ios::binary | std::ios::trunc);
    out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + Path.string());
}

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

// The lines of Text, each without its LF.
inline std::vector<std::string> SplitLines(const std::string& Text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < Text.size()) {
        const size_t end = Text.find('\n', start);
        lines.push_back(
            Text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? Text.size() : end + 1;
    }
    return lines;
}

// The lines joined, each followed by LineEnd.
inline std::string JoinLines(
    const std::vector<std::string>& Lines, const std::string& LineEnd = "\n")
{
    std::string text;
    for (const std::string& line : Lines)
        text += line + LineEnd;
    return text;
}

// The committed sample's plain source.
inline std::string SampleSource()
{
    return ReadWholeFile(std::filesystem::path(EXAMPLES_DIR) / "test.txt");
}
