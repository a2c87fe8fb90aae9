// The recovery copy: offered at the next start while its file is as it was when the copy was
// made, or older than the copy, or gone; restoring it gives the document as it was, changes and
// all, its file and kind kept and marked changed, whatever the folder is called. A copy whose
// file was saved since, none at all, or a file that is no copy offers nothing.

#include "RecoveryCopy.h"
#include "DocumentFiles.h"
#include "DocumentSamples.h"
#include "RowName.h"
#include "TemporaryFolder.h"
#include "ToolError.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

TEST(RecoveryCopy, IsOfferedUntilItsFileIsSavedAgain)
{
    namespace fs = std::filesystem;
    TemporaryFolder folder;
    const std::string original = (folder.Path() / "quiz.txt").string();
    WriteWholeFile(original, PlainText(SampleQuiz()));
    QuizDocument document = OpenQuizDocument(original).Document;
    TypeChanges(document);
    const std::string copy = (folder.Path() / "recovery").string();
    WriteRecoveryCopy(document, copy);
    ASSERT_TRUE(FindRecoveryCopy(copy).has_value());
    const fs::file_time_type opened = fs::last_write_time(original);

    // The file as it was when the copy was made: offered, whatever the clocks say.
    fs::last_write_time(copy, opened - std::chrono::seconds(1));
    EXPECT_TRUE(FindRecoveryCopy(copy).has_value());
    fs::last_write_time(copy, opened);
    EXPECT_TRUE(FindRecoveryCopy(copy).has_value());
    // Saved after the copy, or in the same tick of the clock: the copy is stale.
    fs::last_write_time(original, opened + std::chrono::seconds(2));
    EXPECT_FALSE(FindRecoveryCopy(copy).has_value());
    fs::last_write_time(copy, opened + std::chrono::seconds(2));
    EXPECT_FALSE(FindRecoveryCopy(copy).has_value());
    // Written before the copy, by whatever program: the copy is newer.
    fs::last_write_time(original, opened + std::chrono::seconds(1));
    EXPECT_TRUE(FindRecoveryCopy(copy).has_value());
    // The file gone: the copy is all there is.
    fs::remove(original);
    EXPECT_TRUE(FindRecoveryCopy(copy).has_value());
}

TEST(RecoveryCopy, ThatIsNoCopyIsNotOfferedAndCannotBeRestored)
{
    TemporaryFolder folder;
    const std::string copy = (folder.Path() / "recovery").string();
    EXPECT_FALSE(FindRecoveryCopy(copy).has_value());
    EXPECT_THROW(RestoreRecoveryCopy(copy), ToolError);
    for (const std::string& bytes :
        { PlainText(SampleQuiz()), std::string("quizedit recovery copy 2\nplain\n\n"),
            std::string("quizedit recovery copy 2\nbinary\n\n-\n") }) {
        WriteWholeFile(copy, bytes);
        EXPECT_FALSE(FindRecoveryCopy(copy).has_value());
        try {
            RestoreRecoveryCopy(copy);
            ADD_FAILURE() << "restored a file that is no copy";
        } catch (const ToolError& error) {
            EXPECT_EQ(
                std::string(error.what()), copy + " is not a recovery copy of the quiz editor");
        }
        EXPECT_EQ(ReadWholeFile(copy), bytes);
    }
}

TEST(RecoveryCopy, InAFolderOfAnyNameRestoresTheDocument)
{
    TemporaryFolder folder;
    const std::string lessons = (folder.Path() / "Уроки 7Б").string();
    std::filesystem::create_directory(std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t*>(lessons.data()), lessons.size())));
    const std::string original = lessons + "/тест по русскому.txt";
    QuizDocument document(SampleQuiz(), original, QuizFileKind::Plain);
    TypeChanges(document);
    const std::string copy = lessons + "/состояние/копия";
    WriteRecoveryCopy(document, copy);
    const std::optional<RecoveryOffer> offer = FindRecoveryCopy(copy);
    ASSERT_TRUE(offer.has_value()) << "the file it was editing was never saved";
    EXPECT_EQ(offer->File, original);
    const QuizDocument restored = RestoreRecoveryCopy(copy);
    EXPECT_EQ(restored.Quiz(), document.Quiz());
    EXPECT_EQ(restored.File(), original);
    EXPECT_TRUE(restored.IsDirty());
    RemoveRecoveryCopy(copy);
    EXPECT_FALSE(FindRecoveryCopy(copy).has_value());
}
}

namespace {
// Restored and saved over its file, the quiz keeps how the file was written: CR LF, blank lines
// between questions, no BOM, and the lines it did not change.
TEST(RecoveryCopyRestored, KeepsHowItsFileWasWritten)
{
    TemporaryFolder folder;
    const std::string original = (folder.Path() / "quiz.txt").string();
    const std::string written = PlainText(SampleQuiz(), "\r\n", "\r\n\r\n");
    WriteWholeFile(original, written);
    QuizDocument document = OpenQuizDocument(original).Document;
    ASSERT_TRUE(document.SetAnswer(8, 4, "исправлено"));
    const std::string copy = (folder.Path() / "recovery").string();
    WriteRecoveryCopy(document, copy);

    QuizDocument restored = RestoreRecoveryCopy(copy);
    ASSERT_EQ(SaveQuizDocument(restored, original), SaveOutcome::Saved);
    DocumentQuiz expected = SampleQuiz();
    expected[7].Answers[3] = "исправлено";
    EXPECT_EQ(ReadWholeFile(original), PlainText(expected, "\r\n", "\r\n\r\n"));
}
}
