#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// The program's 8-bit text: the quiz's and the window's own captions, hints and messages, in
// Windows-1251 on every system. UTF-8 text stays a std::string; neither turns into the other by
// itself, so that passing one where the other is meant does not compile.
class ProgramText {
public:
    ProgramText() = default;
    explicit ProgramText(std::string Bytes)
        : m_Bytes(std::move(Bytes))
    {
    }

    const std::string& Bytes() const { return m_Bytes; }
    bool Empty() const { return m_Bytes.empty(); }
    size_t Size() const { return m_Bytes.size(); }

    friend bool operator==(const ProgramText&, const ProgramText&) = default;

private:
    std::string m_Bytes;
};

// The program's text as UTF-16, one unit for each byte. It is read as Windows-1251 whatever the
// locale: read in the system's code page, a Western or UTF-8 system would show a student Latin
// letters where the quiz has Cyrillic ones.
std::u16string Utf16FromProgramText(const ProgramText& Text);

// The program's text as UTF-8, for the page and for the teachers' tools.
std::string Utf8FromProgramText(const ProgramText& Text);

// UTF-8 text in the program's code page: each character the code page lacks, and each byte that
// starts no valid sequence, becomes Missing.
ProgramText ProgramTextFromUtf8(std::string_view Utf8, char Missing = '?');
