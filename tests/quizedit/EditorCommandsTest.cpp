// The editor's file commands with no window at all, the teacher's answers given straight to the
// dialogs they ask (what asks to save is EditorFlowsTest's table, through the window): a file
// dialog given up writes nothing, what fails is told, and the recovery copy is written once
// the editing rests and goes once the changes are saved or given up.
#include "EditorCommands.h"
#include "DocumentFiles.h"
#include "FakeFormsBackend.h"
#include "RecoveryCopyKeeper.h"
#include "RowName.h"
#include "TemporaryFolder.h"
#include "WholeFiles.h"

#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {
// Answers every question and file dialog from the test's lists, in order; a question or dialog
// with no answer left fails the test. Keeps every message told.
class ScriptedDialogs final : public IEditorDialogs {
public:
    std::deque<TQuestionAnswer> Answers;
    std::deque<std::string> Paths;
    std::vector<std::string> Asked;
    std::vector<TFileDialog::Kind> Dialogs;
    std::vector<std::string> Starts; // one for each of Dialogs
    std::vector<std::string> Told;
    std::vector<std::string> ToldAsErrors; // also in Told

    void Ask(const std::string& Message, std::function<void(TQuestionAnswer)> Answered) override
    {
        Asked.push_back(Message);
        ASSERT_FALSE(Answers.empty()) << "a question no answer was given for: " << Message;
        const TQuestionAnswer answer = Answers.front();
        Answers.pop_front();
        Answered(answer);
    }
    void Tell(const std::string& Message) override { Told.push_back(Message); }
    void TellError(const std::string& Message) override
    {
        Told.push_back(Message);
        ToldAsErrors.push_back(Message);
    }
    void AskFileName(
        const TFileDialog& Dialog, std::function<void(const std::string& Path)> Chosen) override
    {
        Dialogs.push_back(Dialog.What);
        Starts.push_back(Dialog.Start);
        ASSERT_FALSE(Paths.empty()) << "a file dialog no path was given for: " << Dialog.Title;
        const std::string path = Paths.front();
        Paths.pop_front();
        Chosen(path);
    }
};

// The commands on a copy of the sample quiz, with one change not saved, and the window's part
// counted.
class EditorCommandsOnSample : public ::testing::Test {
protected:
    EditorCommandsOnSample()
    {
        m_Folder.WriteFile(
            "quiz.txt", ReadWholeFile(std::filesystem::path(EXAMPLES_DIR) / "test.txt"));
        m_Document = OpenQuizDocument(QuizPath()).Document;
        m_Document.SetAnswer(1, 1, "изменено");
    }

    std::string QuizPath() const { return (m_Folder.Path() / "quiz.txt").string(); }
    std::string CopyPath() const { return (m_Folder.Path() / "state" / "recovery").string(); }
    std::string SavedAnswer() const
    {
        return OpenQuizDocument(QuizPath()).Document.Question(1).Answers[0];
    }

    EditorCommands& Commands(RecoveryKeeper& Recovery)
    {
        m_Commands.emplace(m_Document, m_Dialogs, Recovery, EditorServices {},
            EditorCommands::WindowCalls {
                [this] { ++m_Shown; }, [this] { ++m_Titled; }, [this] { ++m_Closed; }, {} });
        return *m_Commands;
    }

    FakeFormsBackend m_Backend;
    TemporaryFolder m_Folder;
    QuizDocument m_Document;
    ScriptedDialogs m_Dialogs;
    int m_Shown = 0;
    int m_Titled = 0;
    int m_Closed = 0;

private:
    std::optional<EditorCommands> m_Commands;
};

TEST_F(EditorCommandsOnSample, ANewQuizIsSavedWhereTheDialogSaysAndNowhereWhenItIsGivenUp)
{
    RecoveryKeeper none;
    EditorCommands& commands = Commands(none);
    m_Document = QuizDocument();
    m_Document.SetQuestionText(1, "Первый вопрос?");
    const std::string chosen = (m_Folder.Path() / "new.txt").string();
    m_Dialogs.Paths = { "", chosen };
    std::vector<bool> done;
    commands.Save([&done](bool Saved) { done.push_back(Saved); });
    commands.Save([&done](bool Saved) { done.push_back(Saved); });
    EXPECT_EQ(done, (std::vector<bool> { false, true }));
    EXPECT_EQ(m_Dialogs.Dialogs,
        (std::vector<TFileDialog::Kind> { TFileDialog::Kind::Save, TFileDialog::Kind::Save }));
    EXPECT_EQ(OpenQuizDocument(chosen).Document.Question(1).Text, "Первый вопрос?");
    EXPECT_EQ(m_Titled, 1);
    EXPECT_FALSE(m_Document.IsDirty());
}

TEST_F(EditorCommandsOnSample, AFailedSaveIsToldAndKeepsTheChanges)
{
    RecoveryKeeper none;
    EditorCommands& commands = Commands(none);
    m_Document = QuizDocument();
    m_Document.SetQuestionText(1, "Вопрос?");
    const std::string nowhere = (m_Folder.Path() / "missing" / "quiz.txt").string();
    m_Dialogs.Paths = { nowhere };
    bool saved = true;
    commands.Save([&saved](bool Saved) { saved = Saved; });
    EXPECT_FALSE(saved);
    ASSERT_EQ(m_Dialogs.Told.size(), 1u);
    EXPECT_NE(m_Dialogs.Told.front().find("missing"), std::string::npos) << m_Dialogs.Told.front();
    EXPECT_EQ(m_Dialogs.ToldAsErrors, m_Dialogs.Told);
    EXPECT_TRUE(m_Document.IsDirty());
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

TEST_F(EditorCommandsOnSample, TheRecoveryCopyIsWrittenOnceTheEditingRestsAndGoesWhenSaved)
{
    RecoveryCopyKeeper recovery(m_Document, CopyPath());
    EditorCommands& commands = Commands(recovery);
    recovery.Changed();
    m_Backend.Advance(999);
    EXPECT_FALSE(std::filesystem::exists(CopyPath()));
    recovery.Changed();
    m_Backend.Advance(999);
    EXPECT_FALSE(std::filesystem::exists(CopyPath())) << "written before the editing rested";
    m_Backend.Advance(1);
    ASSERT_TRUE(std::filesystem::exists(CopyPath()));
    commands.Save();
    EXPECT_FALSE(std::filesystem::exists(CopyPath()));
    // Nothing unsaved: no copy is kept.
    recovery.Changed();
    m_Backend.Advance(1000);
    EXPECT_FALSE(std::filesystem::exists(CopyPath()));
}

TEST_F(EditorCommandsOnSample, ARecoveryCopyDeclinedGoesAndIsNotOfferedAgain)
{
    WriteRecoveryCopy(m_Document, CopyPath());
    RecoveryCopyKeeper recovery(m_Document, CopyPath());
    EditorCommands& commands = Commands(recovery);
    m_Dialogs.Answers = { TQuestionAnswer::No };
    commands.OfferRecovery();
    commands.OfferRecovery();
    EXPECT_EQ(m_Dialogs.Asked.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(CopyPath()));
    EXPECT_EQ(m_Shown, 0);
}

TEST_F(EditorCommandsOnSample, WithNoPlaceForACopyNothingIsKeptOrOffered)
{
    WriteRecoveryCopy(m_Document, CopyPath());
    const auto recovery = KeeperAt(m_Document, "");
    EditorCommands& commands = Commands(*recovery);
    recovery->Changed();
    m_Backend.Advance(1000);
    commands.OfferRecovery();
    EXPECT_TRUE(m_Dialogs.Asked.empty());
    // The copy of another editor's place is left alone.
    EXPECT_TRUE(std::filesystem::exists(CopyPath()));
}
}

namespace {
// A Windows-1251 source ("Вопрос N?", "+да", "-нет", "-a", "-b" eight times) given a character
// the code page lacks: saving asks, and only Yes writes it, as UTF-8.
struct CodePageCase {
    const char* Name;
    TQuestionAnswer Answer;
    bool Saved;
};

void PrintTo(const CodePageCase& Row, std::ostream* Out) { *Out << Row.Name; }

class CharacterOutsideTheCodePage : public EditorCommandsOnSample,
                                    public ::testing::WithParamInterface<CodePageCase> { };

TEST_P(CharacterOutsideTheCodePage, IsSavedAsUtf8OnlyWhenTheTeacherSaysYes)
{
    std::string windows1251;
    for (char q = '1'; q <= '8'; ++q)
        windows1251 += std::string("\xC2\xEE\xEF\xF0\xEE\xF1 ") + q
            + "?\r\n+\xE4\xE0\r\n-\xED\xE5\xF2\r\n-a\r\n-b\r\n";
    m_Folder.WriteFile("quiz.txt", windows1251);
    m_Document = OpenQuizDocument(QuizPath()).Document;
    m_Document.SetAnswer(2, 3, "中");
    RecoveryKeeper none;
    EditorCommands& commands = Commands(none);
    m_Dialogs.Answers = { GetParam().Answer };
    std::vector<bool> done;
    commands.Save([&done](bool Saved) { done.push_back(Saved); });
    ASSERT_EQ(m_Dialogs.Asked.size(), 1u);
    EXPECT_NE(m_Dialogs.Asked.front().find("Windows-1251"), std::string::npos);
    EXPECT_NE(m_Dialogs.Asked.front().find("中"), std::string::npos) << m_Dialogs.Asked.front();
    EXPECT_EQ(done, std::vector<bool> { GetParam().Saved });
    EXPECT_EQ(m_Document.IsDirty(), !GetParam().Saved);
    const std::string file = ReadWholeFile(QuizPath());
    if (GetParam().Saved) {
        EXPECT_TRUE(file.starts_with("\xEF\xBB\xBF\xD0\x92")) << "not UTF-8 with a BOM";
        EXPECT_EQ(OpenQuizDocument(QuizPath()).Document.Quiz(), m_Document.Quiz());
    } else {
        EXPECT_EQ(file, windows1251);
    }
    EXPECT_TRUE(m_Dialogs.Told.empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, CharacterOutsideTheCodePage,
    ::testing::Values(CodePageCase { "Yes", TQuestionAnswer::Yes, true },
        CodePageCase { "No", TQuestionAnswer::No, false },
        CodePageCase { "Cancel", TQuestionAnswer::Cancel, false }),
    RowName());
}

namespace {
TEST_F(EditorCommandsOnSample, AFileThatIsNotTextIsNamedSoAndTheQuizShownStays)
{
    RecoveryKeeper none;
    EditorCommands& commands = Commands(none);
    m_Folder.WriteFile("face.png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20));
    const DocumentQuiz shown = m_Document.Quiz();
    commands.OpenFile((m_Folder.Path() / "face.png").string());
    ASSERT_EQ(m_Dialogs.ToldAsErrors.size(), 1u);
    EXPECT_NE(m_Dialogs.ToldAsErrors.front().find("is not a text file"), std::string::npos)
        << m_Dialogs.ToldAsErrors.front();
    EXPECT_EQ(m_Shown, 0);
    EXPECT_EQ(m_Document.Quiz(), shown);
    EXPECT_EQ(m_Document.File(), QuizPath());
    EXPECT_TRUE(m_Document.IsDirty());
}
}

namespace {
// Every dialog starts in the quiz's folder; a new quiz's in the folder chosen last.
TEST_F(EditorCommandsOnSample, DialogsStartInTheQuizsFolderOrTheLastChosen)
{
    RecoveryKeeper none;
    EditorCommands& commands = Commands(none);
    const std::string folder = m_Folder.Path().string();
    // Open's and New's "Save them?", then whether to collect results and the new quiz's
    // problems before it is packed.
    m_Dialogs.Answers
        = { TQuestionAnswer::No, TQuestionAnswer::No, TQuestionAnswer::No, TQuestionAnswer::No };
    m_Dialogs.Paths = { "", "", "" };
    commands.SaveForStudents();
    commands.ExportPreview();
    commands.Open();
    ASSERT_EQ(m_Dialogs.Starts.size(), 3u);
    EXPECT_EQ(m_Dialogs.Starts[0], folder);
    // The preview's own start: a file in that folder (Linux), or the folder (Windows).
    EXPECT_EQ(m_Dialogs.Starts[1].substr(0, folder.size()), folder) << m_Dialogs.Starts[1];
    EXPECT_EQ(m_Dialogs.Starts[2], folder);

    commands.New();
    const std::filesystem::path other = m_Folder.Path() / "other";
    std::filesystem::create_directory(other);
    m_Dialogs.Starts.clear();
    m_Dialogs.Paths = { "", other.string(), "", "" };
    commands.Open();
    commands.SaveForStudents();
    commands.Save();
    commands.Open();
    ASSERT_EQ(m_Dialogs.Starts.size(), 4u);
    EXPECT_EQ(m_Dialogs.Starts[0], "") << "a new quiz's first dialog starts where the system says";
    EXPECT_EQ(m_Dialogs.Starts[2], other.string());
    EXPECT_EQ(m_Dialogs.Starts[3], other.string());
}
}
