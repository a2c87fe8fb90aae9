#pragma once

#include "QuizDocument.h"
#include "SourceText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How a source file was written, kept from its opening so that saving it changes only the lines
// the teacher changed: its encoding, byte-order mark and byte order, its line ends, and for a
// complete plain source every line as its bytes were, blank lines and all.
struct SourceLayout {
    // One line of the file in its own encoding, its line end apart.
    struct Line {
        std::string Content;
        std::string End; // the encoded CR LF or LF; empty for a last line without one
    };

    SourceEncoding Encoding = SourceEncoding::Utf8;
    std::string ByteOrderMark; // the bytes the file starts with, or none
    bool BigEndian = false; // UTF-16 only
    std::string LineEnd; // "\r\n" or "\n", for the lines a fresh layout writes
    std::vector<Line> Lines; // empty unless the file is a complete plain source
    // The line of each of the 40 lines of the quiz file, and what the quiz read from them.
    std::vector<size_t> QuizLines;
    std::vector<std::string> ReadLines; // their text, UTF-8
    DocumentQuiz Read;
};

// The layout of a new quiz: UTF-8 with a byte-order mark (so that any Notepad reads it so), the
// system's own line ends.
SourceLayout NewSourceLayout();

// The layout of Bytes, a source of Kind as OpenQuizBytes reads it. A packed quiz has none of its
// own and gets NewSourceLayout's; so does anything that is not a source. An Aiken bank keeps its
// encoding and line ends, not its lines, since it is saved as a plain source.
SourceLayout LayoutOfSource(std::string_view Bytes, QuizFileKind Kind);

// Quiz as a source written in Layout: the lines of the file as they were, but for the quiz lines
// whose question or answer changed since, written anew in the file's encoding with the file's
// own line end; for a layout without lines, PlainSourceOf's text in the layout's encoding and
// line ends. Nothing when a character has no place in a Windows-1251 layout.
std::optional<std::string> SourceBytesOf(const DocumentQuiz& Quiz, const SourceLayout& Layout);

// The first character of Quiz's text that Windows-1251 cannot hold, as UTF-8; empty when all fit.
std::string FirstCharacterOutsideWindows1251(const DocumentQuiz& Quiz);

// Layout as UTF-8 with a byte-order mark, its line ends and lines kept: for a Windows-1251 file
// the teacher agreed to save as UTF-8.
SourceLayout AsUtf8(SourceLayout Layout);
