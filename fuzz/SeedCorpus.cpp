// Writes the fuzzers' seed corpus: small quiz files made as a teacher's tool makes them (every
// line scrambled with EncodeLine, one running key), and the same files with odd line ends,
// Ctrl-Z and NUL bytes, a byte-order mark, long lines, too few and too many lines. The last
// byte of an input also steers its reads (FuzzedReads), so some seeds end in a byte chosen for
// that. Usage: fuzz_seed_corpus <folder>; it fills <folder>/quiz_state_fuzzer and
// <folder>/text_file_fuzzer, and <folder>/source_reader_fuzzer with teachers' sources: a plain
// quiz and an Aiken bank in each encoding, with blank lines, and with the usual mistakes, and a
// packed quiz for the editor to open.

#include "LineScrambler.h"
#include "PictureSeeds.h"
#include "UnicodeText.h"
#include "Windows1251.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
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
    for (const size_t length : std::initializer_list<size_t> { 255, 256, 600, 3000 }) {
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

// A teacher's plain quiz, in UTF-8: Russian, with CR LF line ends and blank lines when asked.
std::string PlainSource(bool BlankLines, const std::string& LineEnd)
{
    std::string text;
    for (int q = 1; q <= 8; ++q) {
        text += "Вопрос " + std::to_string(q) + "? Сколько будет " + std::to_string(q) + " + 1?"
            + LineEnd;
        for (int a = 1; a <= 4; ++a)
            text += (a == q % 4 + 1 ? "+" : "-") + std::to_string(q + a - 1) + " — ответ" + LineEnd;
        if (BlankLines)
            text += LineEnd;
    }
    return text;
}

std::string AikenSource()
{
    std::string text;
    for (int q = 1; q <= 8; ++q) {
        text += "Столица страны " + std::to_string(q) + "?\n";
        for (const char* letter : { "A", "B", "C", "D" })
            text += std::string(letter) + ". Город " + letter + "\n";
        text += std::string("ANSWER: ") + "ABCD"[q % 4] + "\n\n";
    }
    return text;
}

std::string Utf16(const std::string& Utf8, bool BigEndian, bool Bom)
{
    std::string bytes;
    const auto unit = [&](char32_t Unit) {
        const char high = static_cast<char>(Unit >> 8);
        const char low = static_cast<char>(Unit & 0xFF);
        bytes += BigEndian ? high : low;
        bytes += BigEndian ? low : high;
    };
    if (Bom)
        unit(0xFEFF);
    for (const char32_t character : DecodeUtf8(Utf8).Characters)
        unit(character);
    return bytes;
}

std::string Cp1251(const std::string& Utf8)
{
    std::string bytes;
    for (const char32_t character : DecodeUtf8(Utf8).Characters)
        bytes += static_cast<char>(Windows1251::Encode(character).value_or('?'));
    return bytes;
}

// The first byte chooses the encoding (0 guessed, 1 UTF-8, 2 UTF-16, 3 Windows-1251) and, by
// its quarter, the format (0 told by content, 1 plain, 2 Aiken); by its twelfth, the kind the
// editor opens it as (0 told by content, 1 plain, 2 Aiken, 3 packed).
std::vector<std::pair<std::string, std::string>> SourceSeeds()
{
    const std::string plain = PlainSource(false, "\n");
    std::string unmarked = plain;
    unmarked[unmarked.find("\n+") + 1] = '-';
    std::string twoMarks = plain;
    twoMarks[twoMarks.find("\n-") + 1] = '+';
    std::string inside = plain;
    inside.insert(inside.find("\n-") + 1, "\n");
    // Two files joined end to end: the second's BOM inside the text, here before question 5.
    size_t half = 0;
    for (int line = 0; line < 20; ++line)
        half = plain.find('\n', half) + 1;
    const std::string joined
        = "\xEF\xBB\xBF" + plain.substr(0, half) + "\xEF\xBB\xBF" + plain.substr(half);
    std::string invisibleInAnswer = plain;
    invisibleInAnswer.insert(invisibleInAnswer.find("\n-") + 2, "\xEF\xBB\xBF");
    // A BOM inside a BOM: the outer one's bytes meet when the inner one goes.
    std::string nested = plain;
    nested.insert(nested.find("\n-") + 2, "\xEF\xEF\xBB\xBF\xBB\xBF");
    return {
        { "plain-utf8", std::string(1, '\0') + plain },
        { "plain-utf8-bom-crlf",
            std::string(1, '\0') + "\xEF\xBB\xBF" + PlainSource(false, "\r\n") },
        { "plain-utf16le", std::string(1, '\0') + Utf16(plain, false, true) },
        { "plain-utf16be-blank-lines",
            std::string(1, '\0') + Utf16(PlainSource(true, "\r\n"), true, true) },
        { "plain-utf16-named", std::string(1, '\2') + Utf16(plain, false, false) },
        { "plain-cp1251", std::string(1, '\0') + Cp1251(plain) },
        { "plain-cp1251-named-blank-lines",
            std::string(1, '\3') + Cp1251(PlainSource(true, "\n")) },
        { "plain-blank-lines", std::string(1, '\4') + PlainSource(true, "\n") },
        { "plain-unmarked", std::string(1, '\0') + unmarked },
        { "plain-two-marks", std::string(1, '\0') + twoMarks },
        { "plain-blank-line-inside", std::string(1, '\0') + inside },
        { "plain-short", std::string(1, '\0') + plain.substr(0, plain.size() / 2) },
        // What three workers found in minutes: a second BOM (here opened as plain), a third.
        { "second-bom-utf8", std::string(1, '\x0C') + "\n\xEF\xBB\xBF\n\xEF\xBB\xBF" },
        { "third-bom-utf16be", std::string(1, '\0') + Utf16("\uFEFF\uFEFF" + plain, true, true) },
        { "joined-files", std::string(1, '\0') + joined },
        { "invisible-in-answer", std::string(1, '\0') + invisibleInAnswer },
        { "bom-inside-bom", std::string(1, '\x0C') + nested },
        { "aiken", std::string(1, '\0') + AikenSource() },
        { "aiken-named-utf16", std::string(1, '\x0A') + Utf16(AikenSource(), false, true) },
        { "aiken-cp1251", std::string(1, '\x08') + Cp1251(AikenSource()) },
        { "packed", std::string(1, '\0') + Stored(QuizLines(), "\r\n") },
        { "packed-named-short", std::string(1, '\x24') + Stored(QuizLines(17), "\r\n") },
    };
}

bool WriteSeeds(const fs::path& Folder, const NamedSeeds& Named)
{
    fs::create_directories(Folder);
    for (const auto& [name, bytes] : Named) {
        std::ofstream out(Folder / name, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", (Folder / name).c_str());
            return false;
        }
    }
    return true;
}
}

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const fs::path corpus(argv[1]);
    const bool written = WriteSeeds(corpus / "quiz_state_fuzzer", Seeds())
        && WriteSeeds(corpus / "text_file_fuzzer", Seeds())
        && WriteSeeds(corpus / "source_reader_fuzzer", SourceSeeds())
        && WriteSeeds(corpus / "picture_decoder_fuzzer", PictureSeeds(QUIZ_RESOURCES_FOLDER))
        && WriteSeeds(corpus / "inflate_fuzzer", InflateSeeds());
    return written ? 0 : 1;
}
