/*
 * Checks how the settings file turns results on and names their folder, from raw bytes, from real
 * paths and from text the program wrote itself. Only a missing file means results are off. A file
 * that is there but gives no usable folder leaves them on, with an empty folder and a problem to
 * report.
 */
#include "ResultsSettings.h"

#include "RowName.h"
#include "TemporaryFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {
struct Case {
    const char* Name;
    std::string Bytes;
    std::string Folder; // empty: results on, but kept on this computer
};

class ResultsSettingsTest : public testing::TestWithParam<Case> { };

TEST_P(ResultsSettingsTest, ReadsTheFolderOrTurnsResultsOnWithoutOne)
{
    const ResultsSettings settings = ParseResultsSettings(GetParam().Bytes, "");
    EXPECT_TRUE(settings.On);
    EXPECT_EQ(settings.Folder, GetParam().Folder);
    // A problem is reported exactly when no folder came out.
    EXPECT_EQ(settings.Problem.empty(), !GetParam().Folder.empty()) << settings.Problem;
}

// Spaces and tabs around key and value are dropped, and a later "results" line replaces an earlier
// one. The explicit length 15 keeps the NUL byte in the string, which would otherwise end at "/a".
INSTANTIATE_TEST_SUITE_P(Files, ResultsSettingsTest,
    testing::Values(Case { "Share", "results = \\\\server\\share\\7b\n", "\\\\server\\share\\7b" },
        Case { "MarkCrLfCommentsAndUnknownKeys",
            "\xEF\xBB\xBF# x\r\n\r\ncolour = red\r\n  results\t=  /srv/results/7б  \r\n",
            "/srv/results/7б" },
        Case { "LastOneCounts", "results = /a\nresults = /b\n", "/b" }, Case { "Empty", "", "" },
        Case { "NoResultsKey", "folder = /a\n", "" }, Case { "EmptyValue", "results =   \n", "" },
        Case { "NotUtf8", "results = /a\xff\n", "" },
        Case { "ControlCharacter", std::string("results = /a\0b\n", 15), "" },
        Case { "LineWithoutEquals", "results /a\n", "" }),
    RowName());

TEST(ResultsSettingsFileTest, NoFileIsResultsOffAndAnUnreadableOneIsOnWithoutAFolder)
{
    TemporaryFolder folder;
    const ResultsSettings none = ReadResultsSettings((folder.Path() / "test.settings").string());
    EXPECT_FALSE(none.On);
    EXPECT_TRUE(none.Folder.empty());

    fs::create_directory(folder.Path() / "folder.settings");
    const ResultsSettings aFolder
        = ReadResultsSettings((folder.Path() / "folder.settings").string());
    EXPECT_TRUE(aFolder.On);
    EXPECT_TRUE(aFolder.Folder.empty());
    EXPECT_FALSE(aFolder.Problem.empty());

    // 70 * 1024 is 71680 bytes, all of them one comment line.
    folder.WriteFile("large.settings", std::string(70 * 1024, '#'));
    const ResultsSettings large = ReadResultsSettings((folder.Path() / "large.settings").string());
    EXPECT_TRUE(large.On);
    EXPECT_TRUE(large.Folder.empty());
}

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
// Things under the settings file's name that are no file: each turns results on without a folder,
// and none holds the program's start.
TEST(ResultsSettingsFileTest, ALinkToNothingOrAPipeIsOnWithoutAFolderAndReturns)
{
    TemporaryFolder folder;
    // The link's name exists though its target does not, so it must not pass for a missing file,
    // which would turn results off.
    fs::create_symlink(folder.Path() / "nowhere", folder.Path() / "link.settings");
    // An ordinary blocking open for reading would wait here until some program opened the pipe for
    // writing.
    ASSERT_EQ(::mkfifo((folder.Path() / "pipe.settings").c_str(), 0600), 0);
    for (const char* name : { "link.settings", "pipe.settings" }) {
        const ResultsSettings settings = ReadResultsSettings((folder.Path() / name).string());
        EXPECT_TRUE(settings.On) << name;
        EXPECT_TRUE(settings.Folder.empty()) << name;
        EXPECT_FALSE(settings.Problem.empty()) << name;
    }
}
#endif

// The folder "results" must resolve beside the settings file, whatever folder the program was
// started in.
TEST(ResultsSettingsFileTest, ARelativeFolderIsTakenFromTheSettingsFilesFolder)
{
    TemporaryFolder folder;
    folder.WriteFile("test.settings", ResultsSettingsText("results"));
    const ResultsSettings settings
        = ReadResultsSettings((folder.Path() / "test.settings").string());
    EXPECT_EQ(fs::path(settings.Folder), folder.Path() / "results");
}

TEST(ResultsSettingsTextTest, WhatIsWrittenReadsBackAndWhatCannotBeIsRefused)
{
    for (const std::string folder : { "\\\\server\\share\\7b", "/mnt/школа/7 б", "C:\\Results" })
        EXPECT_EQ(ParseResultsSettings(ResultsSettingsText(folder), "").Folder, folder);
    // None of these would read back as given. Blank values give no folder, " /a" would lose its
    // space, the line break would add a second "results" line whose "/b" wins, and the byte 0xFF
    // is not valid UTF-8.
    for (const std::string folder : { "", "   ", "/a\nresults = /b", " /a", "/a\xff" })
        EXPECT_THROW(ResultsSettingsText(folder), std::invalid_argument) << folder;
}
}
