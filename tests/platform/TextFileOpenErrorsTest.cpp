// Every open failure this machine can produce, made for real through the file system: the code
// and the message TextFile::Reset raises, and that the file stays closed afterwards.

#include "ChildProcess.h"
#include "InOutErrorExpectations.h"
#include "RowName.h"
#include "TemporaryFolder.h"
#include "TextFile.h"
#include "WriterLock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <ostream>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What Reset raised, or "opened", as one line of text that a child process can hand back.
std::string OutcomeOfReset(const std::string& FileName)
{
    TextFile file;
    try {
        file.Reset(FileName);
    } catch (const EInOutError& error) {
        return std::to_string(error.ErrorCode()) + " " + error.Message();
    }
    return "opened";
}

struct OpenCase {
    const char* Name;
    void (*Prepare)(const TemporaryFolder& Folder);
    std::string FileName;
    int Code;
    std::string Message;
};

void PrintTo(const OpenCase& Row, std::ostream* Out) { *Out << Row.Name; }

void Nothing(const TemporaryFolder&) { }

std::vector<OpenCase> OpenCases()
{
    std::string pathTooLong;
    while (pathTooLong.size() <= PATH_MAX)
        pathTooLong += "a/";
    pathTooLong += "test";
    return {
        { "MissingFile", Nothing, "test", 2, "File not found" },
        { "DanglingSymlink", [](const TemporaryFolder&) { fs::create_symlink("nowhere", "test"); },
            "test", 2, "File not found" },
        { "MissingFolderOnThePath", Nothing, "absent/test", 2, "File not found" },
        { "TestIsAFolder", [](const TemporaryFolder&) { fs::create_directory("test"); }, "test", 5,
            "File access denied" },
        { "TestIsASymlinkToAFolder",
            [](const TemporaryFolder&) {
                fs::create_directory("folder");
                fs::create_directory_symlink("folder", "test");
            },
            "test", 5, "File access denied" },
        { "EmptyName", Nothing, "", 3, "Invalid filename" },
        { "PathThroughARegularFile",
            [](const TemporaryFolder& Folder) { Folder.WriteFile("plain", "x\n"); }, "plain/test",
            3, "Invalid filename" },
        { "NameLongerThanAFolderEntry", Nothing, std::string(NAME_MAX + 1, 'a'), 3,
            "Invalid filename" },
        { "PathLongerThanThePathLimit", Nothing, pathTooLong, 3, "Invalid filename" },
        { "SymlinkToItself", [](const TemporaryFolder&) { fs::create_symlink("test", "test"); },
            "test", 3, "Invalid filename" },
        { "TwoSymlinksInACircle",
            [](const TemporaryFolder&) {
                fs::create_symlink("other", "test");
                fs::create_symlink("test", "other");
            },
            "test", 3, "Invalid filename" },
    };
}

// The names in the current folder, to show that a failed open creates nothing.
std::vector<std::string> Entries()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator("."))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class TextFileOpenErrors : public ::testing::TestWithParam<OpenCase> { };

TEST_P(TextFileOpenErrors, RaiseTheirCodeAndLeaveTheFileClosed)
{
    const OpenCase& row = GetParam();
    TemporaryFolder folder;
    row.Prepare(folder);
    const std::vector<std::string> before = Entries();
    TextFile file;
    EXPECT_IN_OUT_ERROR(file.Reset(row.FileName), row.Code, row.Message);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(Entries(), before);
    // The raised failure is cleared: the next operation reports only its own.
    EXPECT_IN_OUT_ERROR(file.ReadLn(), 104, "I/O error 104");
}

INSTANTIATE_TEST_SUITE_P(
    FileSystem, TextFileOpenErrors, ::testing::ValuesIn(OpenCases()), RowName());

struct LockCase {
    const char* Name;
    WriteLock Kind;
};

void PrintTo(const LockCase& Row, std::ostream* Out) { *Out << Row.Name; }

class TextFileSharing : public ::testing::TestWithParam<LockCase> { };

TEST_P(TextFileSharing, AFileLockedByAWriterFailsWithSharingViolationUntilReleased)
{
    TemporaryFolder folder;
    folder.WriteFile("test", "line\n");
    LockedByWriter writer("test", GetParam().Kind);
    ASSERT_TRUE(writer.Locked());
    TextFile file;
    EXPECT_IN_OUT_ERROR(file.Reset("test"), 32, "I/O error 32");
    EXPECT_FALSE(file.IsOpen());

    writer.Release();
    file.Reset("test");
    EXPECT_EQ(file.ReadLn(), "line");
}

// While we read, a writer's lock is refused, another reader's shared lock is not, and once the
// file is closed the writer gets in.
TEST_P(TextFileSharing, AnOpenFileKeepsWritersOutAndLetsReadersIn)
{
    TemporaryFolder folder;
    folder.WriteFile("test", "line\n");
    const WriteLock kind = GetParam().Kind;
    const auto writerGetsIn = [kind] {
        return RunInChild([kind] {
            LockedByWriter writer("test", kind);
            return std::string(writer.Locked() ? "locked" : "refused");
        });
    };
    TextFile file;
    file.Reset("test");
    EXPECT_EQ(writerGetsIn(), "refused");
    EXPECT_EQ(RunInChild([] { return OutcomeOfReset("test"); }), "opened");
    file.Close();
    EXPECT_EQ(writerGetsIn(), "locked");
}

INSTANTIATE_TEST_SUITE_P(Locks, TextFileSharing,
    ::testing::Values(LockCase { "Flock", WriteLock::Flock },
        LockCase { "PosixRecordLock", WriteLock::PosixRecordLock },
        LockCase { "OpenFileDescriptionLock", WriteLock::OpenFileDescriptionLock }),
    RowName());

// Whether this process may take a read lease on a file of its own here: not where leases are
// switched off or the file system has none.
bool LeasesWorkHere()
{
    TemporaryFolder folder;
    folder.WriteFile("probe", "x\n");
    const int fd = ::open("probe", O_RDONLY);
    const bool leased = fd >= 0 && ::fcntl(fd, F_SETLEASE, F_RDLCK) == 0;
    if (fd >= 0)
        ::close(fd);
    return leased;
}

// A writer with no lock at all is seen by a read lease, and only a writer: readers may share.
TEST(TextFileWriters, AFileHeldOpenForWritingWithoutALockFailsWithCode32UntilClosed)
{
    if (!LeasesWorkHere())
        GTEST_SKIP() << "no read leases on this machine: a writer without a lock goes unseen";
    TemporaryFolder folder;
    folder.WriteFile("test", "line\n");
    LockedByWriter writer("test", WriteLock::NoLock);
    ASSERT_TRUE(writer.Locked());
    TextFile file;
    EXPECT_IN_OUT_ERROR(file.Reset("test"), 32, "I/O error 32");
    EXPECT_FALSE(file.IsOpen());

    writer.Release();
    file.Reset("test");
    EXPECT_EQ(file.ReadLn(), "line");
}

TEST(TextFileWriters, AFileHeldOpenForReadingByAnotherProcessIsRead)
{
    TemporaryFolder folder;
    folder.WriteFile("test", "line\n");
    LockedByWriter reader("test", WriteLock::ReadOnly);
    ASSERT_TRUE(reader.Locked());
    TextFile file;
    file.Reset("test");
    EXPECT_EQ(file.ReadLn(), "line");
}

// The lease is given back inside the open: a writer that will not wait (O_NONBLOCK gives
// EWOULDBLOCK at once while a lease is held) gets in while we read.
TEST(TextFileWriters, TheLeaseIsGivenBackAtOnceSoAWriterIsNotKeptWaiting)
{
    if (!LeasesWorkHere())
        GTEST_SKIP() << "no read leases on this machine: a writer gets in whatever the open does";
    TemporaryFolder folder;
    folder.WriteFile("test", "line\n");
    TextFile file;
    file.Reset("test");
    const std::string outcome = RunInChild([] {
        const int fd = ::open("test", O_WRONLY | O_NONBLOCK);
        if (fd < 0)
            return std::string("open failed: ") + std::strerror(errno);
        ::close(fd);
        return std::string("opened");
    });
    EXPECT_EQ(outcome, "opened");
    EXPECT_EQ(file.ReadLn(), "line");
}

// Where no lease can be had (here: neither the file's owner nor holding CAP_LEASE), a writer
// without a lock goes unseen, as it would with no lease at all: the file is read.
TEST(TextFileWriters, WhereNoLeaseCanBeHadAWriterWithoutALockGoesUnseen)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to read as another user a file this process owns";
    TemporaryFolder folder;
    fs::permissions(folder.Path(),
        fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
            | fs::perms::others_read | fs::perms::others_exec);
    folder.WriteFile("test", "line\n");
    fs::permissions("test", fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    LockedByWriter writer("test", WriteLock::NoLock);
    ASSERT_TRUE(writer.Locked());
    const std::string outcome = RunInChild([] {
        constexpr uid_t nobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            return std::string("cannot drop privileges");
        return OutcomeOfReset("test");
    });
    if (outcome == "cannot drop privileges")
        GTEST_SKIP() << outcome;
    EXPECT_EQ(outcome, "opened");
}

TEST(TextFileLimits, TooManyOpenFilesInTheProcessGivesCode4)
{
    TemporaryFolder folder;
    folder.WriteFile("test", "line\n");
    const std::string outcome = RunInChild([] {
        const rlimit low { 32, 32 };
        if (::setrlimit(RLIMIT_NOFILE, &low) != 0)
            return std::string("setrlimit failed");
        // One failure raised while descriptors are still free: a sanitizer build checks the
        // exception's type the first time with the help of a pipe, which it could not open later.
        OutcomeOfReset("absent");
        std::vector<int> filler;
        for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;)
            filler.push_back(fd);
        if (errno != EMFILE || filler.empty())
            return std::string("could not use up the descriptors");
        std::string result = OutcomeOfReset("test");
        ::close(filler.back());
        return result + "; with one descriptor free: " + OutcomeOfReset("test");
    });
    EXPECT_EQ(outcome, "4 Too many open files; with one descriptor free: opened");
}

// Root reads any file whatever its mode, so the check runs as the unprivileged user "nobody".
TEST(TextFilePermissions, AFileTheUserMayNotReadGivesCode5)
{
    TemporaryFolder folder;
    fs::permissions(folder.Path(),
        fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
            | fs::perms::others_read | fs::perms::others_exec);
    folder.WriteFile("test", "line\n");
    folder.WriteFile("readable", "line\n");
    fs::permissions("test", fs::perms::none);
    fs::permissions(
        "readable", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string outcome = RunInChild([] {
        if (::geteuid() == 0) {
            constexpr uid_t nobody = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
                return std::string("cannot drop privileges");
        }
        return OutcomeOfReset("test") + "; readable file: " + OutcomeOfReset("readable");
    });
    if (outcome == "cannot drop privileges" || outcome.rfind("opened", 0) == 0)
        GTEST_SKIP() << "this process may read a file of mode 000: " << outcome;
    EXPECT_EQ(outcome, "5 File access denied; readable file: opened");
}

// A FIFO named like the file, with no writer, must not hang the open or the read: it reads as a
// file that has ended.
TEST(TextFileSpecialFiles, AFifoWithoutAWriterReadsAsAnEmptyFileWithoutHanging)
{
    TemporaryFolder folder;
    ASSERT_EQ(::mkfifo("test", 0644), 0);
    const std::string outcome = RunInChild([] {
        ::alarm(20); // a hang ends the child, and the test says so
        TextFile file;
        file.Reset("test");
        const std::string first = file.ReadLn();
        const std::string second = file.ReadLn();
        return "read \"" + first + "\" and \"" + second + "\"";
    });
    EXPECT_EQ(outcome, "read \"\" and \"\"");
}

TEST(TextFileNotOpen, ReadingGivesCode104AndClosingCode103)
{
    TextFile file;
    EXPECT_IN_OUT_ERROR(file.ReadLn(), 104, "I/O error 104");
    EXPECT_IN_OUT_ERROR(file.Close(), 103, "I/O error 103");
    // Each failure is raised once and then forgotten.
    EXPECT_IN_OUT_ERROR(file.ReadLn(), 104, "I/O error 104");
}

TEST(TextFileNotOpen, AfterCloseReadingGivesCode104AndClosingAgainCode103)
{
    TemporaryFolder folder;
    folder.WriteFile("test", "line\n");
    TextFile file;
    file.Reset("test");
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_IN_OUT_ERROR(file.ReadLn(), 104, "I/O error 104");
    EXPECT_IN_OUT_ERROR(file.Close(), 103, "I/O error 103");
}

}
