// Failures of the system calls in the middle of a real file. The reads are scripted, so the test
// decides where a block ends and which read call fails.

#include "FailingClose.h"
#include "ReadFailureCases.h"
#include "RowName.h"
#include "ScriptedReads.h"
#include "TemporaryFolder.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

// The errno that the program reports as Code: EIO is its read fault; EOVERFLOW has no code of
// its own, so it stands for every such failure.
int ErrnoReportedAs(int Code) { return Code == 30 ? EIO : EOVERFLOW; }

std::vector<ReadStep> PosixScript(const std::vector<ReadFailures::Step>& Script)
{
    std::vector<ReadStep> steps;
    for (const ReadFailures::Step& step : Script)
        steps.push_back(
            step.FailsAs != 0 ? Fail(ErrnoReportedAs(step.FailsAs)) : Deliver(step.Cap));
    return steps;
}

class TextFileReadFailure : public ::testing::TestWithParam<ReadFailures::Case> { };

TEST_P(TextFileReadFailure, RaisesItsCodeAtItsLineAndReadingGoesOn)
{
    const ReadFailures::Case& row = GetParam();
    TemporaryFolder folder;
    folder.WriteFile("test", row.Bytes);
    ScriptedReads reads(PosixScript(row.Script));
    TextFile file;
    file.Reset("test");
    ReadFailures::ExpectTheReadsOf(row, file);
    if (row.ReadCalls != 0) {
        EXPECT_EQ(reads.ReadCalls(), row.ReadCalls);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, TextFileReadFailure, ::testing::ValuesIn(ReadFailures::Cases()), RowName());

TEST(TextFileInterruptedRead, IsRepeatedAndIsNoFailure)
{
    TemporaryFolder folder;
    folder.WriteFile("test", "first\nsecond\n");
    ScriptedReads reads({ Fail(EINTR) });
    TextFile file;
    file.Reset("test");
    EXPECT_EQ(file.ReadLn(), "first");
    EXPECT_EQ(file.ReadLn(), "second");
    EXPECT_EQ(reads.ReadCalls(), 2); // the interrupted call and its repetition
}

TEST(TextFileCloseFailure, RaisesItsCodeAndTheFileCountsAsClosed)
{
    TemporaryFolder folder;
    folder.WriteFile("test", "line\n");
    FailingClose failing(EIO);
    TextFile file;
    file.Reset("test");
    ReadFailures::ExpectAFailedClose(file, 30);
    EXPECT_EQ(failing.RealCloses(), 1);
}

}
