#pragma once

// The committed sample quiz of examples/ (EXAMPLES_DIR), as the Windows tool tests change it.
#include "QuizpackProcess.h"

#include <filesystem>
#include <string>
#include <vector>

inline std::filesystem::path Examples() { return std::filesystem::path(EXAMPLES_DIR); }

// The sample's plain source, a line each without its LF.
inline std::vector<std::string> SampleLines()
{
    std::vector<std::string> lines;
    const std::string text = ReadBytes(Examples() / "test.txt");
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// The lines, each followed by LF.
inline std::string Joined(const std::vector<std::string>& Lines)
{
    std::string text;
    for (const std::string& line : Lines)
        text += line + "\n";
    return text;
}
