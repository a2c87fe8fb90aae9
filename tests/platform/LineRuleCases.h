/*
 * Feeds one set of byte strings to different TextFile tests and checks the lines that come back. A
 * test takes a row from Cases, opens a TextFile on its bytes, and hands both to ExpectTheLinesOf,
 * which reads the file line by line. Opening is left to the caller, so the same check serves a
 * file on disk and one held in memory. The file must stand at its start when the check begins, and
 * the check does not close it.
 */
#pragma once

// The line rules as one table of files and the lines they read as, for every system's reader.

#include "ByteText.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace LineRules {

using namespace std::string_literals;

// The size of the blocks TextFile reads; the cases around it put line ends across a boundary.
constexpr size_t ReadBlock = 64 * 1024;
constexpr char CtrlZ = '\x1A';

// The byte comes first here, the reverse of std::string's own constructor, where swapped arguments
// would still compile.
inline std::string Repeat(char Byte, size_t Count) { return std::string(Count, Byte); }

struct Case {
    const char* Name;
    std::string Bytes;
    // The lines carry no line end. An empty list means that the first read is already past the
    // end.
    std::vector<std::string> Lines;
};

inline void PrintTo(const Case& Row, std::ostream* Out) { *Out << Row.Name; }

inline std::vector<Case> Cases()
{
    // At 65536 + 4500 = 70036 bytes, this line cannot fit into one block and has to be joined from
    // two.
    const std::string longLine = Repeat('L', ReadBlock + 4500);
    // One byte short of a block: a CR appended to these 65535 bytes is the block's last byte, and
    // the LF after it opens the next block.
    const std::string beforeBoundary = Repeat('b', ReadBlock - 1);
    // The s suffix makes a std::string, which keeps embedded zero bytes and lets CtrlZ be
    // appended; adding a char to a plain literal would only move a pointer. A passed-over rest
    // stops before a second Ctrl-Z, which the next read then meets at its line's start: "ab",
    // Ctrl-Z, "cd", Ctrl-Z, "ef\ngh" reads as "ab", "" and "gh".
    return {
        { "LfEndsALine", "one\ntwo\n", { "one", "two" } },
        { "CrLfEndsALine", "one\r\ntwo\r\n", { "one", "two" } },
        { "LoneCrIsDropped", "ab\rcd\nef", { "abcd", "ef" } },
        { "SeveralLoneCrsAreDropped", "\ra\rb\r\rc\n", { "abc" } },
        { "CrCrLfEndsALineWithoutEitherCr", "ab\r\r\ncd", { "ab", "cd" } },
        { "CrAtEndOfFileIsDropped", "ab\r", { "ab" } },
        { "CrLfThenLfGivesAnEmptyLine", "a\r\n\nb", { "a", "", "b" } },
        { "CrOpeningALineIsDropped", "a\n\rb\n", { "a", "b" } },
        { "EmptyLines", "\n\r\n\n", { "", "", "" } },
        { "CtrlZInALinePassesOverTheRestOfIt", "ab"s + CtrlZ + "cd\nef\n", { "ab", "ef" } },
        { "CtrlZAtLineStartGivesAnEmptyLine", CtrlZ + "ab\ncd"s, { "", "cd" } },
        { "TwoCtrlZGiveOneMoreEmptyLine", "ab"s + CtrlZ + CtrlZ + "cd\nef", { "ab", "", "ef" } },
        { "CtrlZInThePassedOverRestStopsThere", "ab"s + CtrlZ + "cd" + CtrlZ + "ef\ngh",
            { "ab", "", "gh" } },
        { "CrLfEndsThePassedOverRest", "ab"s + CtrlZ + "cd\r\nef", { "ab", "ef" } },
        { "LoneCrInThePassedOverRestIsPassedOver", "ab"s + CtrlZ + "c\rd\r\ref\ngh",
            { "ab", "gh" } },
        { "CrAtEndOfFileEndsThePassedOverRest", "ab"s + CtrlZ + "cd\r", { "ab" } },
        { "CrBeforeCtrlZIsDropped", "ab\r"s + CtrlZ + "cd\nef", { "ab", "ef" } },
        { "CtrlZAsLastByte", "ab"s + CtrlZ, { "ab" } },
        { "CtrlZAfterLineEndGivesAnEmptyLine", "ab\n"s + CtrlZ + "cd\nef", { "ab", "", "ef" } },
        { "NoFinalLineEnd", "one\ntwo", { "one", "two" } },
        { "EmptyFile", "", {} },
        { "OtherBytesPassThrough", "\0\x01\x7F\x80\xFF \t"s + "\n", { "\0\x01\x7F\x80\xFF \t"s } },
        { "LinesOf255And256And600Bytes",
            Repeat('a', 255) + "\n" + Repeat('b', 256) + "\r\n" + Repeat('c', 600),
            { Repeat('a', 255), Repeat('b', 256), Repeat('c', 600) } },
        { "LineLongerThanAReadBlock", longLine + "\r\nend", { longLine, "end" } },
        { "TwoLinesLongerThanAReadBlock", longLine + "\n" + longLine + "x\nend",
            { longLine, longLine + "x", "end" } },
        { "CrLfSplitAcrossTheBlockBoundary", beforeBoundary + "\r\nnext\n",
            { beforeBoundary, "next" } },
        { "LoneCrAtTheBlockBoundaryIsDropped", beforeBoundary + "\rmore\n",
            { beforeBoundary + "more" } },
        { "CrCrLfSplitAcrossTheBlockBoundary", Repeat('b', ReadBlock - 2) + "\r\r\nnext",
            { Repeat('b', ReadBlock - 2), "next" } },
        { "LfFirstInTheNextBlock", Repeat('b', ReadBlock) + "\nnext",
            { Repeat('b', ReadBlock), "next" } },
        // Ctrl-Z opening a block reads like any other Ctrl-Z: no extra empty line.
        { "CtrlZOpeningABlock", Repeat('b', ReadBlock) + CtrlZ + "rest\nnext",
            { Repeat('b', ReadBlock), "next" } },
    };
}

// Reads File, open on Row's bytes, and expects Row's lines, then empty lines past the end.
inline void ExpectTheLinesOf(const Case& Row, TextFile& File)
{
    for (size_t i = 0; i < Row.Lines.size(); ++i) {
        const std::string line = File.ReadLn();
        // EXPECT lets the loop go on after a mismatch, so one run shows how the later lines
        // shifted too. Lines are counted from 1 in the message.
        EXPECT_EQ(line, Row.Lines[i]) << "line " << i + 1 << " is " << DescribeBytes(line)
                                      << ", expected " << DescribeBytes(Row.Lines[i]);
    }
    // Reading past the end has to keep giving empty lines without raising. Three reads show that
    // the state holds, and text left over after the expected lines would surface here.
    for (int extra = 1; extra <= 3; ++extra)
        EXPECT_EQ(File.ReadLn(), "") << "read " << extra << " past the end of the file";
}
}
