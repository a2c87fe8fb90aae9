#include "SourceText.h"

#include "UnicodeText.h"
#include "Windows1251.h"

#include <algorithm>
#include <cctype>

namespace {
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LeBom = "\xFF\xFE";
constexpr std::string_view Utf16BeBom = "\xFE\xFF";
constexpr char32_t Replacement = 0xFFFD;

std::string FromUtf16(std::string_view Bytes, bool BigEndian)
{
    std::string text;
    text.reserve(Bytes.size());
    const auto unit = [&](size_t At) {
        const auto first = static_cast<unsigned char>(Bytes[At]);
        const auto second = static_cast<unsigned char>(Bytes[At + 1]);
        return static_cast<char32_t>(BigEndian ? (first << 8) | second : (second << 8) | first);
    };
    size_t i = 0;
    for (; i + 1 < Bytes.size(); i += 2) {
        const char32_t code = unit(i);
        if (code >= 0xD800 && code <= 0xDBFF && i + 3 < Bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(text, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        AppendUtf8(text, code >= 0xD800 && code <= 0xDFFF ? Replacement : code);
    }
    if (i < Bytes.size())
        AppendUtf8(text, Replacement);
    return text;
}

std::string FromWindows1251(std::string_view Bytes)
{
    std::string text;
    text.reserve(Bytes.size() * 2);
    for (const char byte : Bytes)
        AppendUtf8(
            text, Windows1251::Decode(static_cast<unsigned char>(byte)).value_or(Replacement));
    return text;
}

// Text in the code page: no control characters but tab, CR and LF (0x98 stands for one).
bool IsWindows1251Text(std::string_view Bytes)
{
    return std::all_of(Bytes.begin(), Bytes.end(), [](char Byte) {
        const auto character = Windows1251::Decode(static_cast<unsigned char>(Byte));
        return character && *character != 0x7F && !(*character >= 0x80 && *character < 0xA0)
            && (*character >= 32 || *character == '\t' || *character == '\r' || *character == '\n');
    });
}

// Whether text that is not UTF-8 holds more good UTF-8 sequences of two bytes or more than bad
// bytes: a UTF-8 file with a stray byte, not a Windows-1251 one, where two letters in a row
// hardly ever make a UTF-8 sequence.
bool MostlyUtf8(std::string_view Bytes)
{
    long good = 0;
    long bad = 0;
    size_t i = 0;
    while (i < Bytes.size()) {
        if (static_cast<unsigned char>(Bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        size_t length = 2;
        while (
            length <= 4 && i + length <= Bytes.size() && !DecodeUtf8(Bytes.substr(i, length)).Valid)
            ++length;
        if (length <= 4 && i + length <= Bytes.size()) {
            ++good;
            i += length;
        } else {
            ++bad;
            ++i;
        }
    }
    return good > bad;
}
}

namespace {
SourceText Decoded(std::string_view Bytes, std::optional<SourceEncoding> Forced)
{
    const bool little = Bytes.starts_with(Utf16LeBom);
    const bool big = Bytes.starts_with(Utf16BeBom);
    if (Forced == SourceEncoding::Utf16 || (!Forced && (little || big))) {
        if (little || big)
            Bytes.remove_prefix(2);
        return { FromUtf16(Bytes, big), SourceEncoding::Utf16, false };
    }
    if (Forced == SourceEncoding::Windows1251)
        return { FromWindows1251(Bytes), SourceEncoding::Windows1251, false };
    if (Bytes.starts_with(Utf8Bom))
        return { std::string(Bytes.substr(Utf8Bom.size())), SourceEncoding::Utf8, false };
    if (!Forced && !DecodeUtf8(Bytes).Valid && IsWindows1251Text(Bytes) && !MostlyUtf8(Bytes))
        return { FromWindows1251(Bytes), SourceEncoding::Windows1251, true };
    return { std::string(Bytes), SourceEncoding::Utf8, false };
}
}

SourceText DecodeSource(std::string_view Bytes, std::optional<SourceEncoding> Forced)
{
    SourceText source = Decoded(Bytes, Forced);
    // Its UTF-8 bytes stand for nothing else, even among bytes that are not UTF-8; the bytes on
    // either side of one may make another when it goes.
    for (size_t at = source.Utf8.find(Utf8Bom); at != std::string::npos;
         at = source.Utf8.find(Utf8Bom, at < 2 ? 0 : at - 2)) {
        source.Utf8.erase(at, Utf8Bom.size());
        source.DroppedInvisible = true;
    }
    return source;
}

std::optional<SourceEncoding> EncodingNamed(std::string_view Name)
{
    std::string lower;
    for (const char c : Name)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "utf-8" || lower == "utf8")
        return SourceEncoding::Utf8;
    if (lower == "utf-16" || lower == "utf16")
        return SourceEncoding::Utf16;
    if (lower == "windows-1251" || lower == "cp1251")
        return SourceEncoding::Windows1251;
    return std::nullopt;
}
