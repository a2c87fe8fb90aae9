// How TextFile cuts a file's bytes into lines: one table of files and the lines they read as.

#include "ByteText.h"
#include "LineRuleCases.h"
#include "RowName.h"
#include "ScriptedReads.h"
#include "TemporaryFolder.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace LineRules;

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
    ExpectTheLinesOf(row, file);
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
