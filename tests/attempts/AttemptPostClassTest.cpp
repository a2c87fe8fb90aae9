/*
 * Forks thirty copies of the child program, which all wait on one shared pipe, and lets them go
 * together by closing it. Once every child has exited, the parent reads the results folder back
 * and checks that each attempt arrived as a whole file of its own.
 */
#include "AttemptFileName.h"
#include "AttemptJson.h"
#include "TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
TEST(AttemptPostClassTest, ThirtyProgramsFinishingAtOnceLeaveThirtyWholeAttempts)
{
    TemporaryFolder folder;
    const fs::path results = folder.Path() / "results";
    fs::create_directory(results);
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    constexpr int Class = 30;
    std::vector<pid_t> children;
    for (int student = 0; student < Class; ++student) {
        // The children's attempts differ only in this name, so their files share end time and
        // computer.
        const std::string name = "Student " + std::to_string(student);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::dup2(start[0], 0);
            ::close(start[0]);
            ::close(start[1]);
            ::execl(ATTEMPT_POST_CHILD, ATTEMPT_POST_CHILD, results.c_str(), name.c_str(),
                static_cast<char*>(nullptr));
            ::_exit(127);
        }
        children.push_back(child);
    }
    ::close(start[0]);
    // Every child is waiting on the pipe: closing it starts the whole class at once.
    ::close(start[1]);
    // All children are reaped before the folder is read, so no file is still being written. Status
    // 127 means that the child program did not start, 1 that its attempt was not delivered.
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    // Thirty files with thirty different students rule out both a lost attempt and one delivered
    // twice.
    std::set<std::string> students;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(results)) {
        ++files;
        const std::string name = entry.path().filename().string();
        ASSERT_TRUE(IsAttemptFileName(name)) << name;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes(
            (std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const AttemptReading reading = ReadAttemptJson(bytes);
        ASSERT_EQ(reading.Kind, AttemptReadingKind::Valid) << name << ": " << reading.Reason;
        EXPECT_EQ(reading.Value.Answers.size(), 8u);
        students.insert(reading.Value.Student);
    }
    EXPECT_EQ(files, Class);
    EXPECT_EQ(students.size(), size_t(Class));
}
}
