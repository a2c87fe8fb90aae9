#pragma once

#include <optional>
#include <string>
#include <string_view>

// The encodings a teacher's editor saves in: UTF-8 (with or without a BOM), UTF-16 with a BOM
// (Notepad's "Unicode", little or big endian), and the Windows-1251 code page itself.
enum class SourceEncoding { Utf8, Utf16, Windows1251 };

// A source file's text as UTF-8, whatever it was saved in.
struct SourceText {
    // Without a BOM. Bytes that are not UTF-8 in a UTF-8 file stay as they are, for the line
    // checks to name; a character that cannot be decoded otherwise becomes U+FFFD.
    std::string Utf8;
    SourceEncoding Encoding = SourceEncoding::Utf8;
    // Read as Windows-1251 because it is not UTF-8 and is good Windows-1251 text.
    bool NotUtf8 = false;
    // U+FEFF inside the text (a second BOM, as two files joined end to end leave) was dropped.
    bool DroppedInvisible = false;
};

// Decodes Bytes in Forced, or else by the BOM, or else as UTF-8 when it is UTF-8 and as
// Windows-1251 when it is not, every byte is a character of it (a tab, CR and LF the only
// control characters) and it is not UTF-8 with a few stray bytes; else as UTF-8 with its faults. A
// UTF-16 file without a BOM must be forced and is then taken as little endian. Every U+FEFF
// after the BOM is dropped: invisible, and with no place in a quiz file.
SourceText DecodeSource(std::string_view Bytes, std::optional<SourceEncoding> Forced = {});

// "utf-8", "utf-16" or "windows-1251" (also "cp1251"), in any case.
std::optional<SourceEncoding> EncodingNamed(std::string_view Name);
