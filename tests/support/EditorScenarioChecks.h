#pragma once

// What every backend's editor suite checks for a row of the editor's scenarios
// (EditorScenarios.h), on its own driven editor: the acts are the driver's, in its input; what
// the window shows is read back by the driver, what the document and the folder hold is read here.

#include "DocumentFiles.h"
#include "EditorForm.h"
#include "EditorScenarios.h"
#include "FolderNames.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace EditorScenarios {

// What a driver met answering one reply: the box's text, or the folder a dialog started in (by
// its name alone when NameOnly, where the system's dialog shows no more).
struct Met {
    std::string Told;
    std::filesystem::path Folder = {};
    bool NameOnly = false;
};

// A backend's editor window as the rows drive it. The acts that open boxes and dialogs answer
// them by Replies, in order, and give what they met of each: fewer when some never showed.
class DrivenEditor {
public:
    virtual ~DrivenEditor() = default;
    virtual EditorForm& Editor() const = 0;
    // The quiz's folder, where "quiz.txt" is.
    virtual std::filesystem::path Folder() const = 0;

    virtual void ChooseQuestion(int Number) = 0;
    virtual void TypeIntoQuestion(const std::string& Text) = 0;
    virtual void ReplaceQuestion(const std::string& Text) = 0;
    virtual void TypeIntoAnswer(int Number, const std::string& Text) = 0;
    virtual void ClearAnswer(int Number) = 0;
    virtual void ClickMark(int Number) = 0;
    virtual std::vector<Met> FromFileMenu(
        const std::string& Caption, const std::vector<Reply>& Replies)
        = 0;
    virtual std::vector<Met> PressPackButton(const std::vector<Reply>& Replies) = 0;
    virtual std::vector<Met> Close(const std::vector<Reply>& Replies) = 0;

    // What the window shows, in UTF-8.
    virtual std::string Title() const = 0;
    virtual std::string QuestionLine(int Number) const = 0;
    // The line chosen in the list of questions, from 1; 0 for none.
    virtual int ChosenLine() const = 0;
    virtual std::vector<std::string> Problems() const = 0;
    virtual bool WindowShown() const = 0;
    virtual bool MarkChecked(int Number) const = 0;
    // Whether the preview's margin shows the mark's red beside strip Number.
    virtual bool RedMarkBeside(int Number) const = 0;
    // How many pixels of the question and the strips the preview shows otherwise than the
    // student's window made on the quiz saved for the students, at the same question.
    virtual int PreviewDifferencesFromTheStudentWindow() = 0;
    // Handles the window system's events until Condition holds or a while has passed; gives
    // Condition's last answer.
    virtual bool Eventually(const std::function<bool()>& Condition) = 0;
};

inline std::string FieldOf(const DocumentQuestion& Question, int Number)
{
    return Number == 0 ? Question.Text : Question.Answers.at(size_t(Number - 1));
}

inline void ExpectMet(const DrivenEditor& Driver, const std::vector<Reply>& Replies,
    const std::vector<Met>& Seen, int StepNumber)
{
    ASSERT_EQ(Seen.size(), Replies.size()) << "at step " << StepNumber << ": not all showed";
    for (size_t at = 0; at < Replies.size(); ++at) {
        const Reply& reply = Replies[at];
        if (!reply.Told.empty()) {
            if (reply.Part)
                EXPECT_NE(Seen[at].Told.find(reply.Told), std::string::npos)
                    << Seen[at].Told << " at step " << StepNumber;
            else
                EXPECT_EQ(Seen[at].Told, reply.Told) << "at step " << StepNumber;
        }
        if (reply.InTheQuizFolder) {
            if (Seen[at].NameOnly)
                EXPECT_EQ(Seen[at].Folder, Driver.Folder().filename()) << "at step " << StepNumber;
            else
                EXPECT_TRUE(std::filesystem::exists(Seen[at].Folder)
                    && std::filesystem::equivalent(Seen[at].Folder, Driver.Folder()))
                    << Seen[at].Folder << " at step " << StepNumber;
        }
    }
}

inline void Perform(DrivenEditor& Driver, const Step& Action, int StepNumber)
{
    EditorForm& editor = Driver.Editor();
    const auto at = [StepNumber] { return "at step " + std::to_string(StepNumber); };
    switch (Action.What) {
    case Act::ChooseQuestion:
        Driver.ChooseQuestion(Action.Number);
        break;
    case Act::TypeIntoQuestion:
        Driver.TypeIntoQuestion(Action.Text);
        break;
    case Act::ReplaceQuestion:
        Driver.ReplaceQuestion(Action.Text);
        break;
    case Act::TypeIntoAnswer:
        Driver.TypeIntoAnswer(Action.Number, Action.Text);
        break;
    case Act::ClearAnswer:
        Driver.ClearAnswer(Action.Number);
        break;
    case Act::ClickMark:
        Driver.ClickMark(Action.Number);
        break;
    case Act::FromFileMenu:
        ExpectMet(
            Driver, Action.Replies, Driver.FromFileMenu(Action.Text, Action.Replies), StepNumber);
        break;
    case Act::PressPackButton:
        ExpectMet(Driver, Action.Replies, Driver.PressPackButton(Action.Replies), StepNumber);
        break;
    case Act::Close:
        ExpectMet(Driver, Action.Replies, Driver.Close(Action.Replies), StepNumber);
        break;
    case Act::PutAFolderAtTheQuizsName:
        std::filesystem::remove(Driver.Folder() / "quiz.txt");
        std::filesystem::create_directories(Driver.Folder() / "quiz.txt" / "inside");
        break;
    case Act::SeeTitle:
        Driver.Eventually([&] { return Driver.Title() == Action.Text; });
        EXPECT_EQ(Driver.Title(), Action.Text) << at();
        break;
    case Act::SeeQuestionLine:
        EXPECT_EQ(Driver.QuestionLine(Action.Number), Action.Text) << at();
        break;
    case Act::SeeChosenQuestion:
        EXPECT_EQ(editor.CurrentQuestion(), Action.Number) << at();
        EXPECT_EQ(Driver.ChosenLine(), Action.Number) << at();
        break;
    case Act::SeeProblem: {
        const std::vector<std::string> shown = Driver.Problems();
        EXPECT_EQ(std::find(shown.begin(), shown.end(), Action.Text) != shown.end(), Action.Shown)
            << Action.Text << " " << at();
        break;
    }
    case Act::SeeChanged:
        EXPECT_TRUE(Driver.Eventually([&] { return editor.Document().IsDirty() == Action.Shown; }))
            << at();
        break;
    case Act::SeeWindow:
        EXPECT_TRUE(Driver.Eventually([&] { return Driver.WindowShown() == Action.Shown; }))
            << at();
        break;
    case Act::SeeMarkAt: {
        const int question = editor.CurrentQuestion();
        EXPECT_EQ(editor.Document().Question(question).Marked, Action.Number) << at();
        EXPECT_EQ(editor.StudentScreen().RightAnswer, Action.Number) << at();
        for (int strip = 1; strip <= 4; ++strip) {
            EXPECT_EQ(Driver.MarkChecked(strip), strip == Action.Number)
                << "mark " << strip << " " << at();
            EXPECT_EQ(Driver.RedMarkBeside(strip), strip == Action.Number)
                << "strip " << strip << " " << at();
        }
        break;
    }
    case Act::SeePreviewAsTheStudentWindow:
        EXPECT_EQ(Driver.PreviewDifferencesFromTheStudentWindow(), 0) << at();
        break;
    case Act::SeeEdited:
        EXPECT_EQ(FieldOf(editor.Document().Question(Action.Question), Action.Number), Action.Text)
            << at();
        break;
    case Act::SeeSaved: {
        const OpenedDocument saved = OpenQuizDocument((Driver.Folder() / Action.File).string());
        EXPECT_TRUE(
            FieldOf(saved.Document.Question(Action.Question), Action.Number).ends_with(Action.Text))
            << FieldOf(saved.Document.Question(Action.Question), Action.Number) << " " << at();
        break;
    }
    case Act::SeeFolderHolds:
        EXPECT_EQ(NamesIn(Driver.Folder()), Action.Names) << at();
        break;
    case Act::SeeAFolderAtTheQuizsName:
        EXPECT_TRUE(std::filesystem::is_directory(Driver.Folder() / "quiz.txt" / "inside")) << at();
        break;
    }
}

// Every step of the row in order, each act performed and each check made once it can be seen.
inline void ExpectTheScenario(DrivenEditor& Driver, const Scenario& Row)
{
    int stepNumber = 0;
    for (const Step& step : Row.Steps) {
        ++stepNumber;
        Perform(Driver, step, stepNumber);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

}
