// The editor's results window on the fake backend, on a results folder of a class of 25 with
// what real folders collect besides: the table, the figures and the files set apart as the class
// results give them, the later attempt on request, a new attempt shown by the next look at the
// folder, a folder gone said in the window, and the exports written as quizpack writes them.
#include "EditorForm.h"
#include "FakeFormsBackend.h"
#include "ResultsClassFixture.h"
#include "ResultsCsv.h"
#include "ResultsForm.h"
#include "ResultsSheet.h"
#include "ResultsWorkbook.h"
#include "RowName.h"
#include "TApplication.h"
#include "TemporaryFolder.h"
#include "WholeFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {
using Cells = std::vector<std::string>;

const std::string Quiz(64, 'a');

class ResultsWindow : public ::testing::Test {
protected:
    ResultsWindow()
    {
        std::filesystem::create_directory(ClassPath());
        for (const auto& [name, bytes] : ResultsClassFixture::Files(Quiz))
            WriteIntoClass(name, bytes);
        m_Application = std::make_unique<TApplication>();
        m_Application->CreateForm(m_Editor, EditorServices {});
        m_Editor->Commands().Results();
        EXPECT_EQ(m_Backend.FileDialogs.back().Dialog.What, TFileDialog::Kind::Folder);
        m_Backend.FileDialogs.back().Chosen(ClassFolder());
        if (m_Editor->Results() == nullptr)
            throw std::runtime_error("no results window");
    }
    ~ResultsWindow() override { m_Application.reset(); }

    // The class's folder: inside the current folder, which the system may keep from being moved.
    std::filesystem::path ClassPath() const { return m_Temporary.Path() / "7b"; }
    std::string ClassFolder() const { return ClassPath().string(); }
    void WriteIntoClass(const std::string& Name, const std::string& Bytes) const
    {
        std::ofstream(ClassPath() / Name, std::ios::binary) << Bytes;
    }
    ResultsForm& Window() const { return *m_Editor->Results(); }
    std::string Summary() const { return Window().Summary->Caption().Bytes(); }
    // The row of the students' table whose first cell is Name; empty when none.
    Cells StudentRow(const std::string& Name) const
    {
        for (const Cells& row : Window().Students->Rows())
            if (row.front() == Name)
                return row;
        return {};
    }

    FakeFormsBackend m_Backend;
    TemporaryFolder m_Temporary;

private:
    std::unique_ptr<TApplication> m_Application;
    EditorForm* m_Editor = nullptr;
};

TEST_F(ResultsWindow, ShowsTheClassSortedByNameWithTheAnswersChosenAndTheRightOnesMarked)
{
    const auto& rows = Window().Students->Rows();
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(Window().Caption(), "Results: " + ClassFolder());
    // A name that a spreadsheet would take for a formula is the student's text, first by name.
    EXPECT_EQ(rows.front().front(), "=HYPERLINK(\"x\")");
    EXPECT_EQ(rows[1].front(), "Иванов 00");
    EXPECT_EQ(rows.back().front(), "Иванов 24");
    const std::vector<TListColumn>& columns = Window().Students->Columns();
    ASSERT_EQ(columns.size(), 14u);
    EXPECT_EQ(columns.front().Title, "Student");
    EXPECT_EQ(columns.back().Title, "Q8");
    EXPECT_EQ(StudentRow("Иванов 08"),
        (Cells { "Иванов 08", "1", "2027-01-04 09:08", "PC8", "8", "excellent", "2*", "2*", "2*",
            "2*", "2*", "2*", "2*", "2*" }));
    EXPECT_EQ(StudentRow("Иванов 11"),
        (Cells { "Иванов 11", "1", "2027-01-04 09:11", "PC11", "2", "poor", "2*", "2*", "4", "4",
            "4", "4", "4", "4" }));
}

TEST_F(ResultsWindow, ShowsWhatEachQuestionDidAndTheClassFigures)
{
    const auto& questions = Window().QuestionFigures->Rows();
    ASSERT_EQ(questions.size(), 8u);
    // Question 1: right for all but students 0, 9 and 18, who chose 3, 4 and 3.
    Cells first = questions.front();
    ASSERT_EQ(first.size(), 11u);
    EXPECT_FALSE(first[3].empty()) << "no discrimination for a class of 25";
    first[3].clear();
    EXPECT_EQ(first, (Cells { "1", "22", "88", "", "0", "22", "2", "1", "0", "3", "2" }));
    EXPECT_NE(Summary().find("Mean 3.7 right, median 4.0; excellent: 4, good: 6, poor: 15"),
        std::string::npos)
        << Summary();
    EXPECT_NE(Summary().find("1 later attempt is not in the table"), std::string::npos)
        << Summary();
}

TEST_F(ResultsWindow, ListsTheFilesSetApartWithTheirReasons)
{
    const auto& apart = Window().SetApart->Rows();
    ASSERT_EQ(apart.size(), 4u);
    const std::vector<std::pair<std::string, std::string>> expected {
        { ResultsClassFixture::FileName(5, "_copy"), "the same attempt as" },
        { ResultsClassFixture::FileName(30), "unfinished" },
        { ResultsClassFixture::FileName(40), "an attempt at another quiz" },
        { ResultsClassFixture::FileName(41), "damaged" },
    };
    for (const auto& [name, reason] : expected) {
        bool found = false;
        for (const Cells& row : apart)
            found = found || (row[0] == name && row[1].find(reason) == 0);
        EXPECT_TRUE(found) << name << " is not listed as " << reason;
    }
}

TEST_F(ResultsWindow, AllAttemptsShowsTheLaterOneAndTakingItOffHidesItAgain)
{
    Window().AllAttempts->Clicked(true);
    EXPECT_EQ(Window().Students->Rows().size(), 26u);
    EXPECT_EQ(StudentRow("  иванов   03 ").at(1), "2");
    EXPECT_EQ(Summary().find("later attempt"), std::string::npos) << Summary();
    Window().AllAttempts->Clicked(false);
    EXPECT_EQ(Window().Students->Rows().size(), 25u);
}

TEST_F(ResultsWindow, AnAttemptFinishedMeanwhileShowsAtTheNextLookAtTheFolder)
{
    WriteIntoClass(ResultsClassFixture::FileName(60),
        WriteAttemptJson(ResultsClassFixture::StudentAttempt(Quiz, 60, 7, 55)));
    m_Backend.Advance(ResultsForm::RefreshMilliseconds - 1);
    EXPECT_EQ(Window().Students->Rows().size(), 25u);
    m_Backend.Advance(1);
    EXPECT_EQ(Window().Students->Rows().size(), 26u);
    EXPECT_EQ(StudentRow("Иванов 60").at(4), "7");
}

TEST_F(ResultsWindow, AFolderGoneIsSaidAndTheTableStays)
{
    const std::filesystem::path moved = ClassFolder() + "-moved";
    std::filesystem::rename(ClassPath(), moved);
    m_Backend.Advance(ResultsForm::RefreshMilliseconds);
    const std::string said = Summary();
    std::filesystem::rename(moved, ClassPath());
    EXPECT_NE(said.find(ClassFolder()), std::string::npos) << said;
    EXPECT_EQ(said.find("Mean"), std::string::npos) << said;
    EXPECT_EQ(Window().Students->Rows().size(), 25u);
    m_Backend.Advance(ResultsForm::RefreshMilliseconds);
    EXPECT_NE(Summary().find("Mean 3.7"), std::string::npos) << Summary();
}

// An export chosen in the save dialog, and what the file then holds.
struct ExportCase {
    const char* Name;
    const char* File;
    // The bytes quizpack results -o writes of the same class; null for no file at all.
    std::string (*Expected)(const ClassResults& Results);
};

void PrintTo(const ExportCase& Row, std::ostream* Out) { *Out << Row.Name; }

class ResultsExport : public ResultsWindow, public ::testing::WithParamInterface<ExportCase> { };

TEST_P(ResultsExport, WritesWhatQuizpackWritesOrTellsWhyNot)
{
    Window().ExportButton->Click();
    ASSERT_EQ(m_Backend.FileDialogs.back().Dialog.What, TFileDialog::Kind::Save);
    const std::filesystem::path file
        = m_Temporary.Path() / (std::string("class") + GetParam().File);
    // The file is whole while the box says it is exported.
    std::string writtenWhileTold;
    m_Backend.WhileMessageShown = [&] {
        if (std::filesystem::exists(file))
            writtenWhileTold = ReadWholeFile(file);
    };
    m_Backend.FileDialogs.back().Chosen(file.string());
    ASSERT_FALSE(m_Backend.Messages.empty());
    if (GetParam().Expected == nullptr) {
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_NE(m_Backend.Messages.back().second.find(".csv or an .xlsx"), std::string::npos)
            << m_Backend.Messages.back().second;
        return;
    }
    const std::string written = ReadWholeFile(file);
    std::filesystem::remove(file);
    EXPECT_EQ(written, GetParam().Expected(Window().Results()));
    EXPECT_TRUE(writtenWhileTold == written) << "told before the file was whole";
    EXPECT_NE(m_Backend.Messages.back().second.find(file.string()), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ResultsExport,
    ::testing::Values(
        ExportCase { "Csv", ".csv",
            [](const ClassResults& Results) { return ResultsCsv(StudentsSheet(Results)); } },
        ExportCase { "Workbook", ".XLSX",
            [](const ClassResults& Results) {
                return ResultsWorkbook({ StudentsSheet(Results), QuestionsSheet(Results) });
            } },
        ExportCase { "NeitherKind", ".txt", nullptr }),
    RowName());
}
