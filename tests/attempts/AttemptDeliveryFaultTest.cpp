/*
 * Runs attempt delivery against obstacles set up in the operating system: a file size limit,
 * folder permissions, a strict umask and a redirected state folder. Steps that change a process
 * for good, such as limits, user id or environment, run through RunInChild, which hands back a
 * string for the parent to check together with what is left on disk. The umask test changes the
 * test process itself and puts the old mask back.
 */
#include "AttemptDelivery.h"

#include "AttemptFileName.h"
#include "AttemptPost.h"
#include "ChildProcess.h"
#include "TemporaryFolder.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// A disk that fills up half way through the file: the limit on a file's size stands in for it.
TEST(AttemptDeliveryFaultTest, AFullDiskLeavesNothingBehindAndSaysWhy)
{
    TemporaryFolder folder;
    const std::string said = RunInChild([&] {
        // By default SIGXFSZ kills a process that writes past its limit. Ignored, it lets the
        // write fail with EFBIG instead, whose text is the "File too large" expected below.
        std::signal(SIGXFSZ, SIG_IGN);
        // At most 100 of the 4096 bytes can be stored, so the failure comes with the file already
        // begun.
        const rlimit limit { 100, 100 };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            DeliverAttemptFile(folder.Path().string(), "a.attempt.json", std::string(4096, 'x'));
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string("delivered");
    });
    EXPECT_NE(said.find("File too large"), std::string::npos) << said;
    // The reason names the partial file, so the failure struck before the attempt had its final
    // name.
    EXPECT_NE(said.find(AttemptPartialName("a.attempt.json")), std::string::npos) << said;
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

// Root, whom no permissions stop, runs the child as "nobody"; mode 0555 stops its owner too.
TEST(AttemptDeliveryFaultTest, AFolderReadOnlyToTheStudentKeepsTheAttemptPending)
{
    TemporaryFolder folder;
    fs::create_directory(folder.Path() / "results");
    fs::create_directory(folder.Path() / "state");
    // Execute permission without read lets the child, as another user, reach "results" and "state"
    // by path.
    fs::permissions(
        folder.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    ASSERT_EQ(::chmod((folder.Path() / "results").c_str(), 0555), 0);
    fs::permissions(folder.Path() / "state", fs::perms::all);
    const std::string said = RunInChild([&] {
        // The group goes first: once setuid has given up root, setgid would be refused.
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return std::string("cannot become nobody");
        ::setenv("XDG_STATE_HOME", (folder.Path() / "state").c_str(), 1);
        Attempt attempt;
        attempt.Ended = "2027-01-04T09:21:40+03:00";
        const AttemptPostResult result = PostAttempt((folder.Path() / "results").string(), attempt);
        return std::string(
                   result.Outcome == AttemptPostOutcome::Pending ? "pending: " : "not pending: ")
            + result.Reason;
    });
    EXPECT_TRUE(said.starts_with("pending: ")) << said;
    EXPECT_NE(said.find("Permission denied"), std::string::npos) << said;
    EXPECT_TRUE(fs::is_empty(folder.Path() / "results"));
    // Exactly one entry: the attempt is kept once, with no partial file beside it.
    EXPECT_EQ(
        std::distance(
            fs::directory_iterator(folder.Path() / "state" / "quiz" / "pending-attempts"), {}),
        1);
}

// The drop box of the guide: root's folder with mode 1733, which a student may write into but
// not list.
TEST(AttemptDeliveryFaultTest, ADropBoxTheStudentCannotListTakesTheAttempt)
{
    TemporaryFolder folder;
    const fs::path box = folder.Path() / "box";
    fs::create_directory(box);
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::others_exec);
    // Octal 1733 gives others write and search but no read; the sticky bit stops them removing or
    // renaming files that belong to someone else.
    ASSERT_EQ(::chmod(box.c_str(), 01733), 0);
    const std::string said = RunInChild([&] {
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return std::string("cannot become nobody");
        Attempt attempt;
        attempt.Ended = "2027-01-04T09:21:40+03:00";
        const AttemptPostResult result = PostAttempt(box.string(), attempt);
        // On failure the reason takes the place of the file name, so the stat below fails and
        // prints it.
        return result.Outcome == AttemptPostOutcome::Delivered ? result.FileName : result.Reason;
    });
    struct stat status { };
    ASSERT_EQ(::stat((box / said).c_str(), &status), 0) << said;
    EXPECT_EQ(status.st_mode & 0777, 0644u);
    EXPECT_EQ(std::distance(fs::directory_iterator(box), {}), 1);
}

TEST(AttemptDeliveryFaultTest, TheFileIsReadableByTheFoldersOwnerWhateverTheUmask)
{
    TemporaryFolder folder;
    // A file created with 0666 under this mask would come out as 0600, so reaching 0644 takes more
    // than the creation mode. The old mask returns before the assertions, since a failed ASSERT
    // leaves the test at once.
    const mode_t previous = ::umask(077);
    const bool delivered = DeliverAttemptFile(folder.Path().string(), "a.attempt.json", "{}");
    ::umask(previous);
    ASSERT_TRUE(delivered);
    struct stat status { };
    ASSERT_EQ(::stat((folder.Path() / "a.attempt.json").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

TEST(AttemptDeliveryFaultTest, ThePendingFolderIsTheUsersAloneUnderItsState)
{
    TemporaryFolder folder;
    const std::string said = RunInChild([&] {
        ::setenv("XDG_STATE_HOME", (folder.Path() / "state").c_str(), 1);
        return PendingAttemptsFolder();
    });
    const fs::path pending = folder.Path() / "state" / "quiz" / "pending-attempts";
    EXPECT_EQ(said, pending.string());
    struct stat status { };
    // The test never creates "state" or anything under it, so asking for the path must also have
    // made the folders.
    ASSERT_EQ(::stat(pending.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}
}
