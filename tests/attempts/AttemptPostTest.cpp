/*
 * Posts attempts to a results folder that works, is broken or is not named, and follows each file
 * to where it ends up. PostAttempt either delivers an attempt, keeps it pending or reports it
 * lost, and DeliverPendingAttempts later moves what was kept. The fixture points the user's state
 * variables into a temporary folder, because the posting calls are given only the results folder
 * and find the pending one themselves. A typical test breaks the results folder, posts, looks at
 * the pending files, repairs the folder and delivers again.
 */
#include "AttemptPost.h"

#include "AttemptDelivery.h"
#include "AttemptFileName.h"
#include "AttemptJson.h"
#include "RowName.h"
#include "TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <set>
#include <stdlib.h>
#include <vector>
#ifndef _WIN32
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {
// Everything but the student is fixed. A test can therefore build the same attempt again and
// compare a file with WriteAttemptJson byte for byte, and all attempts share the end second and
// the computer that go into the file name.
Attempt SomeAttempt(const std::string& Student)
{
    Attempt attempt;
    attempt.Quiz = std::string(64, 'c');
    attempt.Student = Student;
    attempt.Computer = "CLASS-07";
    attempt.Account = "pupil";
    attempt.Started = "2027-01-04T09:15:02+03:00";
    attempt.Ended = "2027-01-04T09:21:40+03:00";
    attempt.Finished = true;
    for (int32_t question = 1; question <= 8; ++question)
        attempt.Answers.push_back({ question, 2, true, 10 });
    attempt.Right = 8;
    attempt.Grade = ResultGrade::Excellent;
    return attempt;
}

// Binary mode keeps line ends as stored, so comparisons are exact on Windows too. A file that
// cannot be opened reads as an empty string.
std::string Contents(const fs::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names of the files in Folder.
std::set<std::string> Names(const fs::path& Folder)
{
    std::set<std::string> names;
    std::error_code error;
    // With the error code a folder that is missing gives an empty set instead of an exception, so
    // tests may ask for the pending names before that folder exists.
    for (const auto& entry : fs::directory_iterator(Folder, error))
        names.insert(entry.path().filename().string());
    return names;
}

void SetVariable(const char* Name, const std::string& Value)
{
#ifdef _WIN32
    ::_putenv_s(Name, Value.c_str());
#else
    ::setenv(Name, Value.c_str(), 1);
#endif
}

// A results folder and a pending folder of the user's own, both fresh.
class AttemptPostTest : public testing::Test {
protected:
    // googletest builds a new fixture for each test, so the variables are set again to this test's
    // own folder before its body runs.
    AttemptPostTest()
    {
        fs::create_directory(Results());
        fs::create_directory(m_Folder.Path() / "state");
        // The pending folder lies under the user's state (XDG) or local application data.
        SetVariable("XDG_STATE_HOME", (m_Folder.Path() / "state").string());
        SetVariable("LOCALAPPDATA", (m_Folder.Path() / "state").string());
    }

    fs::path Results() const { return m_Folder.Path() / "results"; }
    // Has to match the path the posting code builds below the state variable, since the tests look
    // for kept files here. The fixture creates only "state", not the two folders below it.
    fs::path Pending() const { return m_Folder.Path() / "state" / "quiz" / "pending-attempts"; }

    TemporaryFolder m_Folder;
};

// The student's name holds a spreadsheet formula and path parts, yet the file name is built from
// the end time and the computer. The name travels only inside the JSON.
TEST_F(AttemptPostTest, DeliversTheWholeFileUnderANameOfItsOwn)
{
    const Attempt attempt = SomeAttempt("=HYPERLINK(\"x\") ../..");
    const AttemptPostResult result = PostAttempt(Results().string(), attempt);
    ASSERT_EQ(result.Outcome, AttemptPostOutcome::Delivered) << result.Reason;
    // Comparing the whole set also shows that no temporary or second file was left beside the
    // delivered one.
    EXPECT_EQ(Names(Results()), std::set<std::string> { result.FileName });
    EXPECT_TRUE(IsAttemptFileName(result.FileName));
    // The end time 2027-01-04T09:21:40+03:00 appears as the attempt's own clock showed it,
    // 09-21-40, and not as 06-21-40 in UTC.
    EXPECT_TRUE(result.FileName.starts_with("2027-01-04_09-21-40_CLASS-07_")) << result.FileName;
    EXPECT_EQ(Contents(Results() / result.FileName), WriteAttemptJson(attempt));
    // The pending folder may be absent or empty. The exists check comes first because is_empty
    // throws for a missing path.
    EXPECT_FALSE(fs::exists(Pending()) && !fs::is_empty(Pending()));
}

TEST_F(AttemptPostTest, ATakenNameIsNeverReplaced)
{
    // The fixed last argument makes the same name come out for both deliveries, a clash that
    // PostAttempt's own choice of names would not produce on demand.
    const std::string name
        = AttemptFileName(*AttemptTime::Parse("2027-01-04T09:21:40+03:00"), "CLASS-07", 0x1234);
    ASSERT_TRUE(DeliverAttemptFile(Results().string(), name, "first"));
    EXPECT_FALSE(DeliverAttemptFile(Results().string(), name, "second"));
    EXPECT_EQ(Contents(Results() / name), "first");
    // The refused delivery must leave nothing behind either, so the first file is still alone.
    EXPECT_EQ(Names(Results()), std::set<std::string> { name });
}

// Twenty attempts with the same end second and computer have only the last part of the file name
// to tell them apart. Twenty different names, equal to the folder's contents, show that none
// replaced another.
TEST_F(AttemptPostTest, EveryAttemptOfOneSecondAndComputerGetsAFileOfItsOwn)
{
    std::set<std::string> names;
    for (int student = 0; student < 20; ++student) {
        const AttemptPostResult result
            = PostAttempt(Results().string(), SomeAttempt(std::to_string(student)));
        ASSERT_EQ(result.Outcome, AttemptPostOutcome::Delivered) << result.Reason;
        names.insert(result.FileName);
    }
    EXPECT_EQ(Names(Results()), names);
    EXPECT_EQ(names.size(), 20u);
}

// A results folder that will not take a file, made so between two attempts of a class.
struct Case {
    const char* Name;
    // Runs after one successful delivery and must leave the folder unable to take a new file.
    std::function<void(const fs::path& Results)> Break;
    bool NeedsPermissions = false; // permissions stop no one running as root, nor on Windows
};

// googletest finds this by its name and signature and uses it to print the parameter in its
// messages.
void PrintTo(const Case& Row, std::ostream* Out) { *Out << Row.Name; }

class AttemptPostRefusalTest : public AttemptPostTest, public testing::WithParamInterface<Case> { };

// Follows one attempt through the whole fallback: refused by the broken folder, kept pending,
// still pending after a retry that fails, and delivered once the folder is back. The name and the
// bytes must stay the same from the first step to the last.
TEST_P(AttemptPostRefusalTest, KeepsTheAttemptPendingAndDeliversItOnTheNextStart)
{
    if (GetParam().NeedsPermissions) {
#ifdef _WIN32
        GTEST_SKIP() << "a read-only folder on Windows still takes new files";
#else
        if (::geteuid() == 0)
            GTEST_SKIP() << "permissions do not stop root";
#endif
    }
    // A first delivery proves that the folder worked, so the later refusal comes from Break and
    // not from the set-up.
    ASSERT_EQ(PostAttempt(Results().string(), SomeAttempt("first")).Outcome,
        AttemptPostOutcome::Delivered);
    GetParam().Break(Results());
    const Attempt attempt = SomeAttempt("Петров Пётр");
    const AttemptPostResult kept = PostAttempt(Results().string(), attempt);
    ASSERT_EQ(kept.Outcome, AttemptPostOutcome::Pending) << kept.Reason;
    EXPECT_FALSE(kept.Reason.empty());
    EXPECT_EQ(Names(Pending()), std::set<std::string> { kept.FileName });
    EXPECT_EQ(Contents(Pending() / kept.FileName), WriteAttemptJson(attempt));

    // Still broken at the next start: the file stays pending.
    EXPECT_EQ(DeliverPendingAttempts(Results().string()).Left, 1);
    EXPECT_EQ(Names(Pending()), std::set<std::string> { kept.FileName });

    // Repairs all the cases with one sequence. Write permission comes back first, because entries
    // of a read-only folder cannot be removed. Errors are ignored since in the "Removed" case
    // there is nothing at the path. The new folder is empty, so the attempt "first" is gone and
    // only the kept one is expected below.
    std::error_code ignored;
    fs::permissions(Results(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(Results(), ignored);
    fs::create_directory(Results());
    const PendingFlush flush = DeliverPendingAttempts(Results().string());
    EXPECT_EQ(flush.Delivered, 1);
    EXPECT_EQ(flush.Left, 0);
    EXPECT_TRUE(Names(Pending()).empty());
    ASSERT_EQ(Names(Results()), std::set<std::string> { kept.FileName });
    EXPECT_EQ(Contents(Results() / kept.FileName), WriteAttemptJson(attempt));
}

INSTANTIATE_TEST_SUITE_P(Folders, AttemptPostRefusalTest,
    testing::Values(Case { "Removed", [](const fs::path& Results) { fs::remove_all(Results); } },
        Case { "ReplacedByAFile",
            [](const fs::path& Results) {
                // The folder has to go first, as a file cannot be created under a name that a
                // folder holds.
                fs::remove_all(Results);
                std::ofstream(Results) << "not a folder";
            } },
        Case { "ReadOnly",
            [](const fs::path& Results) {
                // Only the write bits are taken away, so the folder can still be listed.
                fs::permissions(Results,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
            },
            true }),
    RowName());

// An empty folder name counts as a folder that takes nothing: the attempt is kept, and a later
// start that still has no folder name leaves it where it is.
TEST_F(AttemptPostTest, NoFolderNamedKeepsTheAttemptPending)
{
    const AttemptPostResult kept = PostAttempt("", SomeAttempt("a"));
    ASSERT_EQ(kept.Outcome, AttemptPostOutcome::Pending) << kept.Reason;
    EXPECT_EQ(Names(Pending()), std::set<std::string> { kept.FileName });
    EXPECT_EQ(DeliverPendingAttempts("").Delivered, 0);
    EXPECT_EQ(Names(Pending()), std::set<std::string> { kept.FileName });
}

// The attempt becomes pending while the folder is missing, then another file takes its name in the
// new folder. Delivery must choose a different name and leave the other file's bytes alone.
TEST_F(AttemptPostTest, APendingNameTakenInTheFolderGetsAnotherAndReplacesNothing)
{
    fs::remove_all(Results());
    const Attempt attempt = SomeAttempt("b");
    const AttemptPostResult kept = PostAttempt(Results().string(), attempt);
    ASSERT_EQ(kept.Outcome, AttemptPostOutcome::Pending) << kept.Reason;
    fs::create_directory(Results());
    std::ofstream(Results() / kept.FileName) << "someone else's";
    EXPECT_EQ(DeliverPendingAttempts(Results().string()).Delivered, 1);
    const std::set<std::string> names = Names(Results());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(Contents(Results() / kept.FileName), "someone else's");
    // The new name is not known beforehand, so the attempt is looked for under whichever name is
    // not the taken one.
    for (const std::string& name : names) {
        if (name != kept.FileName) {
            EXPECT_EQ(Contents(Results() / name), WriteAttemptJson(attempt));
        }
    }
}

// With the results folder gone and a plain file where "state" should be, no pending folder can be
// made. The outcome is then Lost, there is no file name to give, and the reason must mention the
// state path.
TEST_F(AttemptPostTest, NeitherFolderTakingItIsLostAndSaysWhy)
{
    fs::remove_all(Results());
    fs::remove_all(m_Folder.Path() / "state");
    std::ofstream(m_Folder.Path() / "state") << "not a folder";
    const AttemptPostResult lost = PostAttempt(Results().string(), SomeAttempt("c"));
    EXPECT_EQ(lost.Outcome, AttemptPostOutcome::Lost);
    EXPECT_TRUE(lost.FileName.empty());
    EXPECT_NE(lost.Reason.find("state"), std::string::npos) << lost.Reason;
}

TEST_F(AttemptPostTest, TheNextStartDeliversOnlyWholeAttemptFilesAndLeavesTheRestInPlace)
{
    std::vector<std::string> kept;
    // Posting without a folder name is the simple way to get real pending files with valid names,
    // two of which are spoilt below.
    for (const char* student : { "whole", "too large", "a folder now" }) {
        const AttemptPostResult result = PostAttempt("", SomeAttempt(student));
        ASSERT_EQ(result.Outcome, AttemptPostOutcome::Pending) << result.Reason;
        kept.push_back(result.FileName);
    }
    // One byte over the limit, the smallest size that must be refused.
    const std::string large = std::string(MaxAttemptFileSize + 1, ' ');
    std::ofstream(Pending() / kept[1], std::ios::binary) << large;
    fs::remove(Pending() / kept[2]);
    fs::create_directory(Pending() / kept[2]);
    std::ofstream(Pending() / "notes.txt") << "not an attempt";

    const PendingFlush flush = DeliverPendingAttempts(Results().string());
    EXPECT_EQ(flush.Delivered, 1);
    // Three entries stay behind, but only one of them counts as an attempt left to deliver.
    EXPECT_EQ(flush.Left, 1);
    ASSERT_EQ(Names(Results()), std::set<std::string> { kept[0] });
    EXPECT_EQ(Contents(Results() / kept[0]), WriteAttemptJson(SomeAttempt("whole")));
    EXPECT_EQ(Names(Pending()), (std::set<std::string> { kept[1], kept[2], "notes.txt" }));
    EXPECT_EQ(Contents(Pending() / kept[1]), large);
}
}
