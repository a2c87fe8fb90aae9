// Failures of the system calls in the middle of a real file. The reads are scripted, so the test
// decides where a block ends and which read call fails.

#include "FailingClose.h"
#include "InOutErrorExpectations.h"
#include "ScriptedReads.h"
#include "TemporaryFolder.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

TEST(TextFileReadFailure, RaisesCode30AtThatLineAndTheNextReadReadsOn)
{
    TemporaryFolder folder;
    folder.WriteFile("test", "first\nsecond\nthird\n");
    // The first block ends two bytes into line 2; the read for the rest of it fails.
    ScriptedReads reads({ Deliver(8), Fail(EIO) });
    TextFile file;
    file.Reset("test");
    EXPECT_EQ(file.ReadLn(), "first");
    EXPECT_IN_OUT_ERROR(file.ReadLn(), 30, "I/O error 30");
    EXPECT_TRUE(file.IsOpen());
    // The two bytes of line 2 taken before the failure are gone with it; reading goes on where
    // the file stands.
    EXPECT_EQ(file.ReadLn(), "cond");
    EXPECT_EQ(file.ReadLn(), "third");
    EXPECT_EQ(file.ReadLn(), "");
    EXPECT_EQ(reads.ReadCalls(), 4);
}

TEST(TextFileReadFailure, AFailureWhilePassingOverTheLineEndRaisesToo)
{
    TemporaryFolder folder;
    folder.WriteFile("test", "abc\nnext\n");
    // The text of line 1 fills the first block exactly; the read that would bring its LF fails.
    ScriptedReads reads({ Deliver(3), Fail(EIO) });
    TextFile file;
    file.Reset("test");
    EXPECT_IN_OUT_ERROR(file.ReadLn(), 30, "I/O error 30");
    // The LF was never consumed, so it ends an empty line now.
    EXPECT_EQ(file.ReadLn(), "");
    EXPECT_EQ(file.ReadLn(), "next");
}

TEST(TextFileReadFailure, AFailureAtTheFirstReadConsumesNothing)
{
    TemporaryFolder folder;
    folder.WriteFile("test", "first\nsecond\n");
    ScriptedReads reads({ Fail(EIO) });
    TextFile file;
    file.Reset("test");
    EXPECT_IN_OUT_ERROR(file.ReadLn(), 30, "I/O error 30");
    EXPECT_EQ(file.ReadLn(), "first");
    EXPECT_EQ(file.ReadLn(), "second");
}

TEST(TextFileReadFailure, AnOtherErrnoGivesItsOwnCode)
{
    TemporaryFolder folder;
    folder.WriteFile("test", "first\n");
    ScriptedReads reads({ Fail(EOVERFLOW) });
    TextFile file;
    file.Reset("test");
    EXPECT_IN_OUT_ERROR(file.ReadLn(), 31, "I/O error 31");
}

TEST(TextFileReadFailure, AnInterruptedReadIsRepeatedAndIsNoFailure)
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
    EXPECT_IN_OUT_ERROR(file.Close(), 30, "I/O error 30");
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(failing.RealCloses(), 1);
    EXPECT_IN_OUT_ERROR(file.ReadLn(), 104, "I/O error 104");
    EXPECT_IN_OUT_ERROR(file.Close(), 103, "I/O error 103");
    EXPECT_EQ(failing.RealCloses(), 1);
}

}
