#pragma once

#include "QuizFileSource.h"
#include "QuizQuestion.h"
#include "TextFile.h"

#include <cstdint>
#include <string>
#include <utility>

// The only source of the quiz: the file "test" in the current folder unless it is given another
// source, read once, forward, five lines a question, every line descrambled with a key position
// that runs on over the whole file. OpenQuizFile, ReadQuestion and CloseQuizFile raise
// EInOutError; DecodeLine cannot fail.
class QuizReader {
public:
    static constexpr const char* QuizFileName = QuizFileSource::DefaultFileName;

    explicit QuizReader(QuizFileSource Source = {})
        : m_Source(std::move(Source))
    {
    }

    // KeyPos := 1, then opens the source ("test") for reading.
    void OpenQuizFile();
    // Reads and descrambles the next five lines; lines past the end of the file come back empty.
    QuizQuestion ReadQuestion();
    void CloseQuizFile();
    // Descrambles one line from the current key position and moves the position on.
    std::string DecodeLine(std::string Line);

    int32_t KeyPos() const { return m_KeyPos; }
    bool IsOpen() const { return m_QuizFile.IsOpen(); }

private:
    QuizFileSource m_Source;
    TextFile m_QuizFile;
    int32_t m_KeyPos = 1;
};
