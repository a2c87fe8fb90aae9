// The Windows reader: the same line rules as everywhere, and the open failures Windows gives for
// real files, each with its own code.

#include "ByteText.h"
#include "InOutErrorExpectations.h"
#include "LineRuleCases.h"
#include "RowName.h"
#include "TemporaryFolder.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>

namespace {

using namespace LineRules;

// Opens real files through TextFile and checks the lines read or the code raised, and that a
// failed open leaves the file closed. The tests use relative names, so they rely on
// TemporaryFolder being the current folder and create it before they touch a file. OpenForWriting
// plays the other program in the sharing tests, where the order of opening decides which side is
// refused.
class Win32TextFileLineRules : public ::testing::TestWithParam<Case> { };

TEST_P(Win32TextFileLineRules, ReadsTheLinesThenEmptyLinesPastTheEnd)
{
    const Case& row = GetParam();
    TemporaryFolder folder;
    folder.WriteFile("test", row.Bytes);
    TextFile file;
    file.Reset("test");
    ExpectTheLinesOf(row, file);
    file.Close();
    EXPECT_FALSE(file.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Files, Win32TextFileLineRules, ::testing::ValuesIn(Cases()), RowName());

// A handle of our own that holds a file open for writing, as another program would.
class OpenForWriting {
public:
    // Shares both reading and writing, so a conflict with a TextFile comes from what the TextFile
    // refuses to share. OPEN_EXISTING never creates the file, so a wrong name leaves an invalid
    // handle.
    explicit OpenForWriting(const wchar_t* Name)
        : m_Handle(::CreateFileW(Name, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    // CreateFileW reports failure as INVALID_HANDLE_VALUE, not null. Skipping CloseHandle then
    // also keeps the open's error for a later GetLastError, which a failed close would overwrite.
    ~OpenForWriting()
    {
        if (m_Handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_Handle);
    }
    // A copy would close the same handle a second time.
    OpenForWriting(const OpenForWriting&) = delete;
    OpenForWriting& operator=(const OpenForWriting&) = delete;
    bool IsOpen() const { return m_Handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_Handle;
};

TEST(Win32TextFileOpen, AMissingFileGivesCode2)
{
    TemporaryFolder folder;
    TextFile file;
    EXPECT_IN_OUT_ERROR(file.Reset("test"), 2, "File not found");
    EXPECT_FALSE(file.IsOpen());
}

TEST(Win32TextFileOpen, AMissingFolderInThePathGivesCode3)
{
    TemporaryFolder folder;
    TextFile file;
    // Windows tells a missing folder (3) from a missing file in a folder that exists (2), so the
    // two tests expect different codes.
    EXPECT_IN_OUT_ERROR(file.Reset("nowhere\\test"), 3, "Invalid filename");
    EXPECT_FALSE(file.IsOpen());
}

TEST(Win32TextFileOpen, AFolderGivesCode5)
{
    TemporaryFolder folder;
    std::filesystem::create_directory("test");
    TextFile file;
    EXPECT_IN_OUT_ERROR(file.Reset("test"), 5, "File access denied");
    EXPECT_FALSE(file.IsOpen());
}

// Names Windows refuses: the system's own code is the program's, with its message.
struct BadNameCase {
    const char* Name;
    std::string FileName;
    int Code;
    std::string Message;
};

class Win32TextFileBadName : public ::testing::TestWithParam<BadNameCase> { };

TEST_P(Win32TextFileBadName, GivesTheSystemsCodeAndLeavesTheFileClosed)
{
    TemporaryFolder folder;
    // The file exists so that "te?t" and "tes*" would match it if they were taken as wildcards;
    // they must be refused as names instead.
    folder.WriteFile("test", "line\n");
    TextFile file;
    EXPECT_IN_OUT_ERROR(file.Reset(GetParam().FileName), GetParam().Code, GetParam().Message);
    EXPECT_FALSE(file.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Names, Win32TextFileBadName,
    ::testing::Values(BadNameCase { "QuestionMark", "te?t", 123, "I/O error 123" },
        BadNameCase { "Star", "tes*", 123, "I/O error 123" },
        BadNameCase { "AngleBrackets", "<test>", 123, "I/O error 123" },
        BadNameCase { "Bar", "te|st", 123, "I/O error 123" },
        BadNameCase { "Quote", "\"test\"", 123, "I/O error 123" },
        BadNameCase { "Empty", "", 3, "Invalid filename" }),
    RowName());

TEST(Win32TextFileOpen, AFileOpenForWritingGivesCode32UntilTheWriterCloses)
{
    TemporaryFolder folder;
    folder.WriteFile("test", "line\n");
    TextFile file;
    {
        // The inner block ends the writer's life before the second Reset, which uses the same
        // TextFile and so shows that a failed open does not spoil it.
        OpenForWriting writer(L"test");
        ASSERT_TRUE(writer.IsOpen());
        EXPECT_IN_OUT_ERROR(file.Reset("test"), 32, "I/O error 32");
        EXPECT_FALSE(file.IsOpen());
    }
    file.Reset("test");
    EXPECT_EQ(file.ReadLn(), "line");
}

TEST(Win32TextFileOpen, AnOpenFileKeepsWritersOutAndLetsReadersIn)
{
    TemporaryFolder folder;
    folder.WriteFile("test", "line\n");
    TextFile file;
    file.Reset("test");
    // The temporary is destroyed at the end of this statement, before GetLastError is read, so its
    // destructor must not change the error.
    EXPECT_FALSE(OpenForWriting(L"test").IsOpen());
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    TextFile reader;
    reader.Reset("test");
    EXPECT_EQ(reader.ReadLn(), "line");
    // Both objects are open at once and each has its own read position, so this one still gets the
    // first line after the other has read it.
    EXPECT_EQ(file.ReadLn(), "line");
}

}
