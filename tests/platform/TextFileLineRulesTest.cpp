// How TextFile cuts a file's bytes into lines: one table of files and the lines they read as.

#include "ByteText.h"
#include "ScriptedReads.h"
#include "TemporaryFolder.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace std::string_literals;

// The size of the blocks TextFile reads; the cases around it put line ends across a boundary.
constexpr size_t ReadBlock = 64 * 1024;
constexpr char CtrlZ = '\x1A';

std::string Repeat(char Byte, size_t Count) { return std::string(Count, Byte); }

struct Case {
    const char* Name;
    std::string Bytes;
    std::vector<std::string> Lines;
};

void PrintTo(const Case& Row, std::ostream* Out) { *Out << Row.Name; }

std::vector<Case> Cases()
{
    const std::string longLine = Repeat('L', ReadBlock + 4500);
    const std::string beforeBoundary = Repeat('b', ReadBlock - 1);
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

// Each file is read once with the reads the system gives, and again with every read call cut
// short to a few bytes, so that every line end and every Ctrl-Z also falls on a block boundary.
class TextFileLineRules : public ::testing::TestWithParam<std::tuple<Case, size_t>> { };

TEST_P(TextFileLineRules, ReadsTheLinesThenEmptyLinesPastTheEnd)
{
    const auto& [row, cut] = GetParam();
    TemporaryFolder folder;
    folder.WriteFile("test", row.Bytes);
    ScriptedReads reads;
    reads.CutEveryReadTo(cut);
    TextFile file;
    file.Reset("test");
    for (size_t i = 0; i < row.Lines.size(); ++i) {
        const std::string line = file.ReadLn();
        EXPECT_EQ(line, row.Lines[i]) << "line " << i + 1 << " is " << DescribeBytes(line)
                                      << ", expected " << DescribeBytes(row.Lines[i]);
    }
    for (int extra = 1; extra <= 3; ++extra)
        EXPECT_EQ(file.ReadLn(), "") << "read " << extra << " past the end of the file";
    EXPECT_EQ(reads.Delivered(), row.Bytes.size());
    EXPECT_TRUE(file.IsOpen());
    file.Close();
}

INSTANTIATE_TEST_SUITE_P(Files, TextFileLineRules,
    ::testing::Combine(::testing::ValuesIn(Cases()), ::testing::Values(0, 1, 2, 3, 7)),
    [](const ::testing::TestParamInfo<std::tuple<Case, size_t>>& Info) {
        const size_t cut = std::get<1>(Info.param);
        return std::string(std::get<0>(Info.param).Name)
            + (cut == 0 ? "" : "_InReadsOf" + std::to_string(cut));
    });

// A long line is read in large blocks, never a byte or a few bytes per system call.
TEST(TextFileReading, AsksForAtLeastFourKibibytesAtEachReadCall)
{
    TemporaryFolder folder;
    const size_t lineLength = 1024 * 1024;
    folder.WriteFile("test", Repeat('x', lineLength) + "\n");
    ScriptedReads reads;
    TextFile file;
    file.Reset("test");
    EXPECT_EQ(file.ReadLn().size(), lineLength);
    file.Close();
    EXPECT_EQ(reads.Delivered(), lineLength + 1);
    ASSERT_GT(reads.ReadCalls(), 0);
    for (size_t count : reads.Asked())
        EXPECT_GE(count, 4096u);
    EXPECT_LE(reads.Asked().size(), lineLength / 4096 + 2);
}

// The open descriptor keeps the bytes the file had: Linux cannot stop another process from
// deleting it while it is read.
TEST(TextFileReading, AFileDeletedWhileOpenStillReadsWhole)
{
    TemporaryFolder folder;
    folder.WriteFile("test", "first\nsecond\n");
    TextFile file;
    file.Reset("test");
    std::filesystem::remove(folder.Path() / "test");
    EXPECT_EQ(file.ReadLn(), "first");
    EXPECT_EQ(file.ReadLn(), "second");
    EXPECT_EQ(file.ReadLn(), "");
}

}
