// The recovery copy written while editing by a process that is then killed outright (SIGKILL):
// offered at the next start, it restores the document as it was, changes and all, its file and
// kind kept (whatever the file's name holds) and marked changed.

#include "DocumentFiles.h"
#include "DocumentSamples.h"
#include "RecoveryCopy.h"
#include "RowName.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct KilledCase {
    const char* Name;
    // The file the killed editor had open, written in Folder; empty for a new quiz.
    std::string (*Original)(const std::filesystem::path& Folder);
    QuizFileKind Kind;
};

void PrintTo(const KilledCase& Row, std::ostream* Out) { *Out << Row.Name; }

class KilledEditor : public ::testing::TestWithParam<KilledCase> { };

// Forks an editor that opens Original (or starts a new quiz), edits, writes the recovery copy,
// says so through a pipe and waits to be killed; kills it with SIGKILL once it has said so.
void RunAndKillEditor(const std::string& Original, const std::string& Copy)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        QuizDocument document
            = Original.empty() ? QuizDocument() : OpenQuizDocument(Original).Document;
        TypeChanges(document);
        WriteRecoveryCopy(document, Copy);
        const char done = 'y';
        if (::write(ready[1], &done, 1) != 1)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char done = 0;
    ASSERT_EQ(::read(ready[0], &done, 1), 1) << "the editor wrote no recovery copy";
    ::close(ready[0]);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST_P(KilledEditor, LeavesACopyThatRestoresTheDocument)
{
    const KilledCase& row = GetParam();
    TemporaryFolder folder;
    const std::string original = row.Original(folder.Path());
    // The editor's state folder, not made yet.
    const std::string copy = (folder.Path() / "state" / "quizedit" / "recovery").string();
    RunAndKillEditor(original, copy);

    QuizDocument expected
        = original.empty() ? QuizDocument() : QuizDocument(SampleQuiz(), original, row.Kind);
    TypeChanges(expected);

    const std::optional<RecoveryOffer> offer = FindRecoveryCopy(copy);
    ASSERT_TRUE(offer.has_value());
    EXPECT_EQ(offer->File, original);
    const QuizDocument restored = RestoreRecoveryCopy(copy);
    EXPECT_EQ(restored.Quiz(), expected.Quiz());
    EXPECT_EQ(restored.File(), original);
    EXPECT_EQ(restored.FileKind(), row.Kind);
    EXPECT_TRUE(restored.IsDirty());

    RemoveRecoveryCopy(copy);
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_FALSE(FindRecoveryCopy(copy).has_value());
    RemoveRecoveryCopy(copy);
}

INSTANTIATE_TEST_SUITE_P(Editing, KilledEditor,
    ::testing::Values(
        KilledCase { "ANewQuiz", [](const std::filesystem::path&) { return std::string(); },
            QuizFileKind::Plain },
        KilledCase { "APlainSource",
            [](const std::filesystem::path& F) {
                WriteWholeFile(F / "quiz.txt", PlainText(SampleQuiz()));
                return (F / "quiz.txt").string();
            },
            QuizFileKind::Plain },
        KilledCase { "APackedQuiz",
            [](const std::filesystem::path& F) {
                WriteWholeFile(
                    F / "line\nbreak", ReadWholeFile(std::filesystem::path(EXAMPLES_DIR) / "test"));
                return (F / "line\nbreak").string();
            },
            QuizFileKind::Packed },
        KilledCase { "AnAikenBank",
            [](const std::filesystem::path& F) {
                WriteWholeFile(F / "bank\\ 1.txt", AikenText(SampleQuiz()));
                return (F / "bank\\ 1.txt").string();
            },
            QuizFileKind::Aiken }),
    RowName());
}
