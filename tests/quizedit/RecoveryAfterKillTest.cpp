// The recovery copy written while editing by a process that is then killed outright (SIGKILL) in
// the middle of writing the next one: offered at the next start, it restores the document as the
// last whole copy had it, changes and all, its file and kind kept (whatever the file's name
// holds) and marked changed.

#include "DocumentFiles.h"
#include "DocumentSamples.h"
#include "RecoveryCopy.h"
#include "RowName.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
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

// The killed editor's n-th copy: the changes typed, answer 2 of question 1 long enough that
// writing a copy takes a while, and answer 1 numbered n, every copy as long as the others.
void TypeVersion(QuizDocument& Document, int Version)
{
    TypeChanges(Document);
    Document.SetAnswer(1, 2, std::string(4 << 20, 'x'));
    const std::string number = std::to_string(Version);
    Document.SetAnswer(1, 1, "правка " + std::string(9 - number.size(), '0') + number);
}

// Whether the copy at Copy is being replaced: another file beside it, or itself not WholeSize.
bool NextCopyUnderWay(const std::filesystem::path& Copy, uintmax_t WholeSize)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Copy.parent_path(), error)) {
        if (entry.path() != Copy)
            return true;
    }
    const uintmax_t size = std::filesystem::file_size(Copy, error);
    return !error && size != WholeSize;
}

// Forks an editor that opens Original (or starts a new quiz), writes its first recovery copy,
// says so through a pipe, then goes on writing copy after copy, each with the next version; kills
// it with SIGKILL once the next copy is seen under way, so that the kill falls inside a write.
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
        TypeVersion(document, 0);
        WriteRecoveryCopy(document, Copy);
        const char done = 'y';
        if (::write(ready[1], &done, 1) != 1)
            ::_exit(1);
        for (int version = 1;; ++version) {
            TypeVersion(document, version);
            WriteRecoveryCopy(document, Copy);
        }
    }
    ::close(ready[1]);
    char done = 0;
    const bool written = ::read(ready[0], &done, 1) == 1;
    ::close(ready[0]);
    const uintmax_t wholeSize = written ? std::filesystem::file_size(Copy) : 0;
    bool seen = false;
    for (int look = 0; written && !seen && look < 10'000'000; ++look)
        seen = NextCopyUnderWay(Copy, wholeSize);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(written) << "the editor wrote no recovery copy";
    ASSERT_TRUE(seen) << "the editor was never seen writing its next copy";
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

    const std::optional<RecoveryOffer> offer = FindRecoveryCopy(copy);
    ASSERT_TRUE(offer.has_value()) << "the copy the kill left is not whole";
    EXPECT_EQ(offer->File, original);
    const QuizDocument restored = RestoreRecoveryCopy(copy);
    // Whichever copy was the last whole one, all of it.
    const std::string& numbered = restored.Question(1).Answers[0];
    ASSERT_TRUE(numbered.starts_with("правка ")) << numbered;
    QuizDocument expected
        = original.empty() ? QuizDocument() : QuizDocument(SampleQuiz(), original, row.Kind);
    TypeVersion(expected, std::stoi(numbered.substr(std::string("правка ").size())));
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
