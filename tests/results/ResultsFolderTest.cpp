/*
 * Fills a real folder with the fixture class and some strays, reads it with ReadResultsFolder and
 * passes the result on to AggregateAttempts. This shows which entries are listed, how each is
 * marked and where each ends up in the class results.
 */
#include "ResultsFolder.h"

#include "AttemptFileName.h"
#include "ResultsClassFixture.h"
#include "TemporaryFolder.h"
#include "ToolError.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// The pointer is into Files and holds only while that vector is alive and unchanged; null means
// the name is not listed.
const ResultsFile* Named(const std::vector<ResultsFile>& Files, const std::string& Name)
{
    const auto found = std::find_if(
        Files.begin(), Files.end(), [&](const ResultsFile& File) { return File.Name == Name; });
    return found == Files.end() ? nullptr : &*found;
}

TEST(ResultsFolderTest, ReadsEveryAttemptAndNamesWhatIsNone)
{
    TemporaryFolder folder;
    const std::string quiz(64, 'a');
    for (const auto& [name, bytes] : ResultsClassFixture::Files(quiz))
        folder.WriteFile(name, bytes);
    folder.WriteFile("desktop.ini", "[.ShellClassInfo]\n");
    folder.WriteFile(AttemptPartialName(ResultsClassFixture::FileName(99)), "{\"half");
    std::filesystem::create_directory(folder.Path() / "pending.attempt.json");
    const std::string big = ResultsClassFixture::FileName(98);
    // One byte over the limit is enough for the file to be listed as damaged.
    folder.WriteFile(big, std::string(MaxAttemptFileSize + 1, ' '));

    const std::vector<ResultsFile> files = ReadResultsFolder(folder.Path().string());
    // The partial file and the directory are not listed at all, although the directory's name ends
    // like an attempt's.
    EXPECT_EQ(files.size(), 25u + 5 + 2) << "the class, its five others, desktop.ini, the big one";
    const ResultsFile* ini = Named(files, "desktop.ini");
    ASSERT_NE(ini, nullptr);
    EXPECT_TRUE(ini->NotAnAttempt);
    const ResultsFile* large = Named(files, big);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->Reading.Kind, AttemptReadingKind::Damaged);
    const ResultsFile* first = Named(files, ResultsClassFixture::FileName(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Reading.Kind, AttemptReadingKind::Valid);
    EXPECT_EQ(first->Reading.Value.Student, "Иванов 00");

    const ClassResults results = AggregateAttempts(files, quiz, AttemptsShown::FirstOfEach);
    EXPECT_EQ(results.Rows.size(), 25u);
    // The class's own four, desktop.ini and the big file. With 25 rows and one later attempt that
    // makes the 32 files read.
    EXPECT_EQ(results.SetApart.size(), 6u);
}

TEST(ResultsFolderTest, AFolderThatIsNotThereIsAToolError)
{
    TemporaryFolder folder;
    EXPECT_THROW(ReadResultsFolder((folder.Path() / "missing").string()), ToolError);
}
}
