// Writes the fuzzers' seed corpus: small quiz files made as a teacher's tool makes them (every
// line scrambled with EncodeLine, one running key), and the same files with odd line ends,
// Ctrl-Z and NUL bytes, a byte-order mark, long lines, too few and too many lines. The last
// byte of an input also steers its reads (FuzzedReads), so some seeds end in a byte chosen for
// that. Usage: fuzz_seed_corpus <folder>; it fills <folder>/quiz_state_fuzzer and
// <folder>/text_file_fuzzer.

#include "LineScrambler.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string Question = "\xC2\xEE\xEF\xF0\xEE\xF1 "; // "Вопрос " in Windows-1251
const std::string Answer = "\xCE\xF2\xE2\xE5\xF2 "; // "Ответ "

std::vector<std::string> QuizLines(size_t Count = 40)
{
    std::vector<std::string> lines;
    for (size_t n = 0; lines.size() < Count; ++n) {
        const std::string number = std::to_string(n / 5 + 1);
        if (n % 5 == 0)
            lines.push_back(Question + number);
        else
            lines.push_back((n % 5 == (n / 5) % 4 + 1 ? "+" : "-") + Answer + number + "."
                + std::to_string(n % 5));
    }
    return lines;
}

// The stored file of Lines, each scrambled on from the key position the line before left.
std::string Stored(const std::vector<std::string>& Lines, const std::vector<std::string>& Ends)
{
    std::string bytes;
    int32_t keyPos = 1;
    for (size_t i = 0; i < Lines.size(); ++i) {
        bytes += EncodeLine(Lines[i], keyPos);
        bytes += Ends[i % Ends.size()];
    }
    return bytes;
}

std::string Stored(const std::vector<std::string>& Lines, const std::string& End = "\n")
{
    return Stored(Lines, std::vector<std::string> { End });
}

std::vector<std::string> WithLongLines()
{
    std::vector<std::string> lines = QuizLines();
    size_t index = 0;
    for (size_t length : { 255, 256, 600, 3000 }) {
        std::string& line = lines[index];
        while (line.size() < length)
            line += " \xE0\xE1\xE2\xE3\xE4"; // " абвгд"
        line.resize(length);
        index += 6;
    }
    return lines;
}

std::vector<std::pair<std::string, std::string>> Seeds()
{
    const std::string valid = Stored(QuizLines());
    std::string ctrlZ = valid;
    ctrlZ[3] = '\x1A';
    ctrlZ.insert(valid.find('\n', 40) + 1, "\x1A");
    ctrlZ += '\x1A';
    std::string nul = valid;
    nul[1] = nul[2] = '\0';
    nul.insert(nul.find('\n') + 1, std::string(7, '\0') + "\n");
    std::string noFinalEnd = valid;
    noFinalEnd.pop_back();
    return {
        { "valid-lf", valid },
        { "valid-crlf", Stored(QuizLines(), "\r\n") },
        { "valid-no-final-line-end", noFinalEnd },
        { "line-end-mix", Stored(QuizLines(), { "\n", "\r\n", "\r", "\r\r\n", "\n\r" }) },
        { "cr-only", Stored(QuizLines(), "\r") },
        { "ctrl-z", ctrlZ },
        { "nul-bytes", nul },
        { "bom", "\xEF\xBB\xBF" + valid },
        { "empty", "" },
        { "twelve-lines", Stored(QuizLines(12)) },
        { "forty-five-lines", Stored(QuizLines(45)) },
        { "long-lines", Stored(WithLongLines()) },
        // Reads of 1 byte, the third one failing.
        { "valid-reads-of-1-third-fails", valid + "\x31" },
        // Reads of 7 bytes, the ninth one failing.
        { "crlf-reads-of-7-ninth-fails", Stored(QuizLines(), "\r\n") + "\x96" },
        // Whole blocks; the read that would meet the end fails.
        { "valid-end-read-fails", valid + "\x20" },
    };
}

}

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    for (const char* target : { "quiz_state_fuzzer", "text_file_fuzzer" }) {
        const fs::path folder = fs::path(argv[1]) / target;
        fs::create_directories(folder);
        for (const auto& [name, bytes] : Seeds()) {
            std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (!out) {
                std::fprintf(stderr, "cannot write %s\n", (folder / name).c_str());
                return 1;
            }
        }
    }
    return 0;
}
