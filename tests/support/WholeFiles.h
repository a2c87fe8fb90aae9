#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

// Files read and written whole, and text taken apart into lines and put together again, for
// the tests' own inputs and expectations.

// Every byte of the file at Path.
inline std::string ReadWholeFile(const std::filesystem::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + Path.string());
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// Exactly Bytes as the whole file at Path.
inline void WriteWholeFile(const std::filesystem::path& Path, const std::string& Bytes)
{
    std::ofstream out(Path, std::ios::binary | std::ios::trunc);
    out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + Path.string());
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
