#include "AttemptDelivery.h"

#include "AttemptFileName.h"
#include "ChildProcess.h"
#include "TemporaryFolder.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {
// A disk that fills up half way through the file: the limit on a file's size stands in for it.
TEST(AttemptDeliveryFaultTest, AFullDiskLeavesNothingBehindAndSaysWhy)
{
    TemporaryFolder folder;
    const std::string said = RunInChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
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
    EXPECT_NE(said.find(AttemptPartialName("a.attempt.json")), std::string::npos) << said;
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST(AttemptDeliveryFaultTest, TheFileIsReadableByTheFoldersOwnerWhateverTheUmask)
{
    TemporaryFolder folder;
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
    ASSERT_EQ(::stat(pending.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}
}
