// Writes the quiz file the start-up benchmark runs quiz on: eight questions in Russian, scrambled
// as quiz files are, into the path given.
#include "LineScrambler.h"
#include "QuizConstants.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

namespace {
// UTF-8 Russian text to the Windows-1251 bytes the quiz file holds.
std::string Windows1251(const std::string& Utf8)
{
    std::string bytes;
    for (size_t i = 0; i < Utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(Utf8[i]);
        if (lead < 0x80 || i + 1 == Utf8.size()) {
            bytes += static_cast<char>(lead);
            continue;
        }
        const auto next = static_cast<unsigned char>(Utf8[++i]);
        const int code = ((lead & 0x1F) << 6) | (next & 0x3F);
        if (code >= 0x410 && code <= 0x44F)
            bytes += static_cast<char>(code - 0x410 + 0xC0);
        else if (code == 0x401)
            bytes += '\xA8';
        else if (code == 0x451)
            bytes += '\xB8';
        else
            bytes += '?';
    }
    return bytes;
}
}

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <quiz file to write>\n", argv[0]);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    int32_t keyPos = 1;
    auto put
        = [&](const std::string& Utf8) { out << EncodeLine(Windows1251(Utf8), keyPos) << "\r\n"; };
    for (int32_t q = 1; q <= QuestionsPerQuiz; ++q) {
        put("Вопрос " + std::to_string(q) + ": сколько будет " + std::to_string(q) + " умножить на "
            + std::to_string(q + 2) + "?");
        for (int32_t a = 1; a <= AnswersPerQuestion; ++a) {
            const bool right = a == (q % AnswersPerQuestion) + 1;
            std::string line(1, right ? '+' : '-');
            line += std::to_string(right ? q * (q + 2) : q * (q + 2) + a * 3);
            put(line);
        }
    }
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
