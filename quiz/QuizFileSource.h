#pragma once

#include <string>
#include <utility>

// Where the reader finds the quiz: the file "test" in the current folder, as the program has it,
// another file by its path, or the bytes of a quiz file already in memory (a preview, a page that
// carries its quiz), so that no caller has to change the process's current folder.
class QuizFileSource {
public:
    static constexpr const char* DefaultFileName = "test";

    // "test" in the current folder, looked up when the quiz starts.
    QuizFileSource() = default;
    static QuizFileSource File(std::string Path) { return { Kind::File, std::move(Path) }; }
    static QuizFileSource Bytes(std::string Bytes) { return { Kind::Bytes, std::move(Bytes) }; }

    bool IsBytes() const { return m_Kind == Kind::Bytes; }
    // The path of a file source, or the bytes of an in-memory one.
    const std::string& PathOrBytes() const { return m_PathOrBytes; }

private:
    enum class Kind { File, Bytes };
    QuizFileSource(Kind From, std::string PathOrBytes)
        : m_Kind(From)
        , m_PathOrBytes(std::move(PathOrBytes))
    {
    }

    Kind m_Kind = Kind::File;
    std::string m_PathOrBytes = DefaultFileName;
};
