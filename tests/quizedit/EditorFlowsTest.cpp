// The editor's window on the fake backend, its controls told what the teacher did as their peers
// tell it: edits reach the document and are not echoed back, nothing unsaved is dropped without
// asking, the students' test is refused until confirmed and names the results folder chosen, and
// the recovery copy is offered.
#include "DocumentFiles.h"
#include "EditorForm.h"
#include "FakeFormsBackend.h"
#include "RecoveryCopy.h"
#include "ResultsSettings.h"
#include "RowName.h"
#include "TApplication.h"
#include "TemporaryFolder.h"
#include "WholeFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
class EditorFlows : public ::testing::Test {
protected:
    EditorFlows()
    {
        m_Folder.WriteFile(
            "quiz.txt", ReadWholeFile(std::filesystem::path(EXAMPLES_DIR) / "test.txt"));
        m_Application = std::make_unique<TApplication>();
        EditorServices services;
        services.RecoveryPath = RecoveryPath();
        m_Application->CreateForm(m_Editor, services);
        m_Editor->Commands().OpenFile(QuizPath());
    }
    ~EditorFlows() override { m_Application.reset(); }

    EditorForm& Editor() const { return *m_Editor; }
    std::string QuizPath() const { return (m_Folder.Path() / "quiz.txt").string(); }
    std::string RecoveryPath() const { return (m_Folder.Path() / "state" / "recovery").string(); }
    std::string FolderPath() const { return m_Folder.Path().string(); }
    // The teacher's typing, as the answer field's peer reports it.
    void Type(int Answer, const std::string& Text)
    {
        Editor().Answers[static_cast<size_t>(Answer - 1)]->TextEdited(Text);
    }

    FakeFormsBackend m_Backend;

    // The next editor's reference, which the application clears when it goes, after the test.
    EditorForm* m_Next = nullptr;

private:
    TemporaryFolder m_Folder;
    std::unique_ptr<TApplication> m_Application;
    EditorForm* m_Editor = nullptr;
};

TEST_F(EditorFlows, AnEditReachesTheDocumentAndIsNotToldBackToTheField)
{
    auto& peer = dynamic_cast<FakeEditPeer&>(*Editor().Answers[0]->WindowPeer());
    const int shown = peer.TextsShown;
    Type(1, "Новый ответ");
    EXPECT_EQ(Editor().Document().Question(1).Answers[0], "Новый ответ");
    EXPECT_TRUE(Editor().Document().IsDirty());
    EXPECT_EQ(peer.TextsShown, shown);
}

// Each command that would drop the changes, with each answer to the box that asks first.
enum class DroppingCommand { New, Open, Close };

struct AskToSaveCase {
    const char* Name;
    DroppingCommand Command;
    TQuestionAnswer Answer;
};

void PrintTo(const AskToSaveCase& Row, std::ostream* Out) { *Out << Row.Name; }

class AskToSave : public EditorFlows, public ::testing::WithParamInterface<AskToSaveCase> { };

// Yes saves first, Yes and No go on with the command, Cancel leaves everything as it was.
TEST_P(AskToSave, SavesOnYesAndGoesOnUnlessCancelled)
{
    const auto [name, command, answer] = GetParam();
    Application->ShowMainForm();
    const std::string before = ReadWholeFile(QuizPath());
    Type(2, "правка");
    switch (command) {
    case DroppingCommand::New:
        Editor().Commands().New();
        break;
    case DroppingCommand::Open:
        Editor().Commands().Open();
        break;
    case DroppingCommand::Close:
        Editor().CloseRequested();
        break;
    }
    ASSERT_EQ(m_Backend.Questions.size(), 1u);
    EXPECT_EQ(
        m_Backend.Questions.back().Message, "The quiz has changes that are not saved. Save them?");
    EXPECT_TRUE(m_Backend.FileDialogs.empty()) << "went on before the answer";
    m_Backend.Questions.back().Answered(answer);

    const bool goesOn = answer != TQuestionAnswer::Cancel;
    if (answer == TQuestionAnswer::Yes) {
        EXPECT_EQ(OpenQuizDocument(QuizPath()).Document.Question(1).Answers[1], "правка");
    } else {
        EXPECT_EQ(ReadWholeFile(QuizPath()), before);
    }
    EXPECT_EQ(Editor().Document().Quiz() == QuizDocument().Quiz(),
        goesOn && command == DroppingCommand::New);
    ASSERT_EQ(m_Backend.FileDialogs.size(), goesOn && command == DroppingCommand::Open ? 1u : 0u);
    if (!m_Backend.FileDialogs.empty()) {
        EXPECT_EQ(m_Backend.FileDialogs.back().Dialog.What, TFileDialog::Kind::Open);
    }
    const bool closed = goesOn && command == DroppingCommand::Close;
    EXPECT_EQ(m_Backend.QuitRequests, closed ? 1 : 0);
    EXPECT_EQ(m_Backend.Peers.front()->Shown, !closed);
    if (!goesOn) {
        EXPECT_TRUE(Editor().Document().IsDirty());
        EXPECT_EQ(Editor().Document().Question(1).Answers[1], "правка");
        EXPECT_EQ(Editor().Document().File(), QuizPath());
    }
    EXPECT_EQ(m_Backend.Questions.size(), 1u) << "asked again";
    EXPECT_TRUE(m_Backend.Messages.empty()) << m_Backend.Messages.front().second;
}

INSTANTIATE_TEST_SUITE_P(Commands, AskToSave,
    ::testing::Values(AskToSaveCase { "NewYes", DroppingCommand::New, TQuestionAnswer::Yes },
        AskToSaveCase { "NewNo", DroppingCommand::New, TQuestionAnswer::No },
        AskToSaveCase { "NewCancel", DroppingCommand::New, TQuestionAnswer::Cancel },
        AskToSaveCase { "OpenYes", DroppingCommand::Open, TQuestionAnswer::Yes },
        AskToSaveCase { "OpenNo", DroppingCommand::Open, TQuestionAnswer::No },
        AskToSaveCase { "OpenCancel", DroppingCommand::Open, TQuestionAnswer::Cancel },
        AskToSaveCase { "CloseYes", DroppingCommand::Close, TQuestionAnswer::Yes },
        AskToSaveCase { "CloseNo", DroppingCommand::Close, TQuestionAnswer::No },
        AskToSaveCase { "CloseCancel", DroppingCommand::Close, TQuestionAnswer::Cancel }),
    RowName());

TEST_F(EditorFlows, ClosingUnchangedAsksNothingAndCloses)
{
    Application->ShowMainForm();
    const auto& window = *m_Backend.Peers.front();
    ASSERT_TRUE(window.Shown);
    Editor().CloseRequested();
    EXPECT_TRUE(m_Backend.Questions.empty());
    EXPECT_FALSE(window.Shown);
    EXPECT_EQ(m_Backend.QuitRequests, 1);
}

TEST_F(EditorFlows, TheStudentsTestIsRefusedUntilConfirmed)
{
    // An empty answer: pack refuses it.
    Type(4, "");
    Editor().Commands().SaveForStudents();
    ASSERT_EQ(m_Backend.FileDialogs.size(), 1u);
    EXPECT_EQ(m_Backend.FileDialogs.back().Dialog.What, TFileDialog::Kind::Folder);
    m_Backend.FileDialogs.back().Chosen(FolderPath());
    ASSERT_EQ(m_Backend.Questions.size(), 1u);
    m_Backend.Questions.back().Answered(TQuestionAnswer::No);
    const std::string test = (std::filesystem::path(FolderPath()) / "test").string();
    EXPECT_FALSE(std::filesystem::exists(test)) << "written before it was confirmed";
    ASSERT_EQ(m_Backend.Questions.size(), 2u);
    EXPECT_NE(m_Backend.Questions.back().Message.find("answer 4 of question 1 is empty"),
        std::string::npos)
        << m_Backend.Questions.back().Message;
    m_Backend.Questions.back().Answered(TQuestionAnswer::Yes);
    EXPECT_TRUE(std::filesystem::exists(test));
}

// What the teacher answers after choosing the test's folder: collect the results (and where), and
// what is then beside the test.
struct ResultsChoiceCase {
    const char* Name;
    TQuestionAnswer Collect;
    // The results folder chosen when asked, a name in the test's folder; empty gives the dialog
    // up.
    std::string ResultsFolder;
    bool SettingsBefore;
    bool TestWritten;
    // The folder the settings file names afterwards, a name in the test's folder ("class/old" for
    // the one there before); empty for no settings file.
    std::string Named;
};

void PrintTo(const ResultsChoiceCase& Row, std::ostream* Out) { *Out << Row.Name; }

class ResultsChoice : public EditorFlows,
                      public ::testing::WithParamInterface<ResultsChoiceCase> { };

TEST_P(ResultsChoice, WritesTheSettingsFileBesideTheTestOrNone)
{
    const ResultsChoiceCase& row = GetParam();
    const std::filesystem::path folder = std::filesystem::path(FolderPath()) / "class";
    std::filesystem::create_directory(folder);
    if (row.SettingsBefore)
        std::ofstream(folder / "test.settings") << "results = old\n";
    // What the box says is so while it shows: a caller that wrote after telling would be late.
    std::string testWhileTold;
    m_Backend.WhileMessageShown = [&] {
        if (std::filesystem::exists(folder / "test"))
            testWhileTold = ReadWholeFile(folder / "test");
    };
    Editor().Commands().SaveForStudents();
    ASSERT_EQ(m_Backend.FileDialogs.size(), 1u);
    m_Backend.FileDialogs.back().Chosen(folder.string());
    ASSERT_EQ(m_Backend.Questions.size(), 1u);
    EXPECT_NE(m_Backend.Questions.back().Message.find("results"), std::string::npos);
    m_Backend.Questions.back().Answered(row.Collect);
    if (row.Collect == TQuestionAnswer::Yes) {
        ASSERT_EQ(m_Backend.FileDialogs.size(), 2u);
        EXPECT_EQ(m_Backend.FileDialogs.back().Dialog.What, TFileDialog::Kind::Folder);
        m_Backend.FileDialogs.back().Chosen(row.ResultsFolder.empty()
                ? ""
                : (std::filesystem::path(FolderPath()) / row.ResultsFolder).string());
    }
    EXPECT_EQ(std::filesystem::exists(folder / "test"), row.TestWritten);
    const std::filesystem::path settings = folder / "test.settings";
    if (row.Named.empty()) {
        EXPECT_EQ(std::filesystem::exists(settings), row.SettingsBefore && !row.TestWritten);
        return;
    }
    const ResultsSettings read = ReadResultsSettings(settings.string());
    EXPECT_TRUE(read.On);
    const std::filesystem::path named = std::filesystem::path(FolderPath()) / row.Named;
    EXPECT_EQ(std::filesystem::path(read.Folder), named) << read.Folder;
    if (row.TestWritten) {
        EXPECT_NE(m_Backend.Messages.back().second.find(named.string()), std::string::npos)
            << m_Backend.Messages.back().second;
        EXPECT_TRUE(testWhileTold == ReadWholeFile(folder / "test"))
            << "told before it was written";
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ResultsChoice,
    ::testing::Values(ResultsChoiceCase { "YesNamesTheFolder", TQuestionAnswer::Yes,
                          "/srv/school/7b", false, true, "/srv/school/7b" },
        ResultsChoiceCase {
            "YesReplacesTheFileThatWasThere", TQuestionAnswer::Yes, "7v", true, true, "7v" },
        ResultsChoiceCase { "NoWritesNone", TQuestionAnswer::No, "", false, true, "" },
        ResultsChoiceCase {
            "NoRemovesTheOneThatWasThere", TQuestionAnswer::No, "", true, true, "" },
        ResultsChoiceCase {
            "CancelWritesNothing", TQuestionAnswer::Cancel, "", true, false, "class/old" },
        ResultsChoiceCase { "FolderDialogGivenUpWritesNothing", TQuestionAnswer::Yes, "", true,
            false, "class/old" },
        ResultsChoiceCase { "FolderNoSettingsFileCanNameWritesNothing", TQuestionAnswer::Yes,
            "bad\x01folder", true, false, "class/old" }),
    RowName());

TEST_F(EditorFlows, ASettingsFileThatCannotBeWrittenIsToldBesideTheTestWritten)
{
    const std::filesystem::path folder = std::filesystem::path(FolderPath()) / "class";
    // A folder in the settings file's place: no file can be renamed over it.
    std::filesystem::create_directories(folder / "test.settings");
    Editor().Commands().SaveForStudents();
    m_Backend.FileDialogs.back().Chosen(folder.string());
    m_Backend.Questions.back().Answered(TQuestionAnswer::Yes);
    m_Backend.FileDialogs.back().Chosen((std::filesystem::path(FolderPath()) / "7b").string());
    EXPECT_TRUE(std::filesystem::exists(folder / "test"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "test.settings"));
    ASSERT_FALSE(m_Backend.Messages.empty());
    const std::string told = m_Backend.Messages.back().second;
    EXPECT_NE(told.find("The test for the students is saved as"), std::string::npos) << told;
    EXPECT_NE(told.find("test.settings"), std::string::npos) << told;
}

// Folders where the students' test cannot be written: the teacher is told in the error box and
// the folder holds afterwards what it held before.
struct UnwritableTestCase {
    const char* Name;
    // Makes the folder chosen, a name in the test's folder, and answers whether the row can run.
    std::function<bool(const std::filesystem::path& Folder)> Prepare;
};

void PrintTo(const UnwritableTestCase& Row, std::ostream* Out) { *Out << Row.Name; }

class UnwritableTest : public EditorFlows,
                       public ::testing::WithParamInterface<UnwritableTestCase> { };

std::vector<std::string> NamesIn(const std::filesystem::path& Folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder))
        names.push_back(entry.path().lexically_relative(Folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

// Whether a folder without write permission keeps this process's files out.
bool ReadOnlyFolderKeepsFilesOut()
{
#ifdef _WIN32
    return false; // a folder's read-only mark keeps no file out of it on Windows
#else
    return ::geteuid() != 0; // root writes there all the same
#endif
}

TEST_P(UnwritableTest, TellsTheTeacherAndLeavesNothingBehind)
{
    const std::filesystem::path folder = std::filesystem::path(FolderPath()) / "class";
    std::filesystem::create_directory(folder);
    if (!GetParam().Prepare(folder))
        GTEST_SKIP() << "this process writes into a read-only folder";
    const std::vector<std::string> before = NamesIn(folder);
    Editor().Commands().SaveForStudents();
    ASSERT_EQ(m_Backend.FileDialogs.size(), 1u);
    m_Backend.FileDialogs.back().Chosen(folder.string());
    ASSERT_EQ(m_Backend.Questions.size(), 1u);
    m_Backend.Questions.back().Answered(TQuestionAnswer::No);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    ASSERT_EQ(m_Backend.Messages.size(), 1u);
    EXPECT_EQ(m_Backend.MessageKinds.back(), TMessageKind::Error);
    const std::string told = m_Backend.Messages.back().second;
    EXPECT_NE(told.find((folder / "test").string()), std::string::npos) << told;
    EXPECT_EQ(told.find("is saved as"), std::string::npos) << told;
    EXPECT_EQ(NamesIn(folder), before);
}

INSTANTIATE_TEST_SUITE_P(Folders, UnwritableTest,
    ::testing::Values(UnwritableTestCase { "TestIsAFolder",
                          [](const std::filesystem::path& Folder) {
                              std::filesystem::create_directory(Folder / "test");
                              return true;
                          } },
        UnwritableTestCase { "ReadOnlyFolder",
            [](const std::filesystem::path& Folder) {
                std::filesystem::permissions(Folder,
                    std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
                return ReadOnlyFolderKeepsFilesOut();
            } }),
    RowName());

TEST_F(EditorFlows, TheRecoveryCopyIsKeptAndOfferedAtTheNextStart)
{
    Type(3, "до сбоя");
    m_Backend.Advance(1000);
    ASSERT_TRUE(std::filesystem::exists(RecoveryPath()));
    // The next editor, after a crash: the copy offered and taken.
    EditorServices services;
    services.RecoveryPath = RecoveryPath();
    Application->CreateForm(m_Next, services);
    EditorForm* next = m_Next;
    next->Commands().OfferRecovery();
    ASSERT_EQ(m_Backend.Questions.size(), 1u);
    m_Backend.Questions.back().Answered(TQuestionAnswer::Yes);
    EXPECT_EQ(next->Document().Question(1).Answers[2], "до сбоя");
    EXPECT_TRUE(next->Document().IsDirty());
    EXPECT_EQ(next->Answers[2]->Text(), "до сбоя");
}

TEST_F(EditorFlows, WhatOnlyTheFileHeldIsToldOnceWhenItIsOpened)
{
    const std::string path = FolderPath() + "/short.txt";
    {
        std::ofstream file(path, std::ios::binary);
        file << "Question?\n+yes\n-no\n";
    }
    m_Backend.Messages.clear();
    // The note is about the file opened: the window shows that file behind it already.
    std::string fieldBehind;
    std::string titleBehind;
    m_Backend.WhileMessageShown = [&] {
        fieldBehind = Editor().QuestionText->Text();
        titleBehind = Editor().Caption();
    };
    Editor().Commands().OpenFile(path);
    ASSERT_EQ(m_Backend.Messages.size(), 1u);
    EXPECT_NE(m_Backend.Messages.back().second.find("short.txt"), std::string::npos)
        << m_Backend.Messages.back().second;
    EXPECT_EQ(Editor().Document().Question(1).Text, "Question?");
    EXPECT_EQ(fieldBehind, "Question?");
    EXPECT_NE(titleBehind.find("short.txt"), std::string::npos) << titleBehind;
}

TEST(EditorOnASmallScreen, ScalesTheStudentsWindowDownAndSaysSo)
{
    FakeFormsBackend backend;
    backend.WorkArea = { 1024, 768 };
    TApplication application;
    EditorForm* editor = nullptr;
    application.CreateForm(editor, EditorServices {});
    ASSERT_LT(editor->Preview->Scale(), 100);
    EXPECT_LE(editor->ClientWidth() + 16, 1024);
    // The fake backend draws no picture: the control's box is what shows the scale.
    EXPECT_EQ(editor->Preview->Width(),
        editor->Preview->MarginLeft() + 688 * editor->Preview->Scale() / 100);
    ASSERT_NE(editor->ScaleNote, nullptr);
    EXPECT_NE(
        editor->ScaleNote->Caption().Bytes().find(std::to_string(editor->Preview->Scale()) + "%"),
        std::string::npos);
}

TEST(EditorOnALargeScreen, ShowsTheStudentsWindowAtItsRealSize)
{
    FakeFormsBackend backend;
    backend.WorkArea = { 1920, 1040 };
    TApplication application;
    EditorForm* editor = nullptr;
    application.CreateForm(editor, EditorServices {});
    EXPECT_EQ(editor->Preview->Scale(), 100);
    EXPECT_EQ(editor->ScaleNote, nullptr);
}
}
