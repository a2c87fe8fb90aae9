#pragma once

// The editor's window scenarios, run by every backend's editor suite through its own input (Qt's
// events, Win32's SendInput): a row is what the teacher does on the sample quiz, "quiz.txt" in a
// folder of its own, and what must then be seen; each backend's driver performs the acts its own
// way and reads back what its window shows.

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace EditorScenarios {

// How a box or a dialog that an act opens is answered, and what it must show.
enum class Answer { Yes, No, Cancel, Ok, GiveUpDialog, NameInDialog };

struct Reply {
    Answer With;
    // What a box says, whole (or, with Part, a part of it); empty for anything.
    std::string Told = {};
    bool Part = false;
    // For NameInDialog: the name typed over what the dialog offers.
    std::string Name = {};
    // For GiveUpDialog: the dialog must start in the quiz's folder.
    bool InTheQuizFolder = false;
};

enum class Act {
    ChooseQuestion, // Number, with a click in the list
    TypeIntoQuestion, // Text, at the end of the question's text
    ReplaceQuestion, // Text, over the whole of the question's text
    TypeIntoAnswer, // Number, Text at the end of the answer
    ClearAnswer, // Number
    ClickMark, // Number
    FromFileMenu, // Text: the item's caption; Replies
    PressPackButton, // Replies
    Close, // with the window's own close; Replies
    PutAFolderAtTheQuizsName, // so that the file can no longer be replaced
    // What must be seen.
    SeeTitle, // Text
    SeeQuestionLine, // Number, Text: the list's line of that question
    SeeChosenQuestion, // Number: in the list and in the fields
    SeeProblem, // Text, shown when Shown
    SeeChanged, // the document has unsaved changes when Shown
    SeeWindow, // the editor's window is shown when Shown
    SeeMarkAt, // Number: the mark, its radio button and the preview's marked strip
    SeePreviewAsTheStudentWindow, // what the student's window shows of the saved quiz
    SeeEdited, // Question, Number (0 for the question's text), Text: in the document
    SeeSaved, // File, Question, Number (0 for the question's text), Text: how it ends
    SeeFolderHolds, // Names
    SeeAFolderAtTheQuizsName,
};

struct Step {
    Act What;
    int Number = 0;
    std::string Text = {};
    std::vector<Reply> Replies = {};
    bool Shown = true;
    int Question = 0;
    std::string File = {};
    std::set<std::string> Names = {};
};

struct Scenario {
    const char* Name;
    std::vector<Step> Steps;
};

inline void PrintTo(const Scenario& Row, std::ostream* Out) { *Out << Row.Name; }

inline Step ChooseQuestion(int Number) { return { Act::ChooseQuestion, Number }; }
inline Step TypeIntoQuestion(std::string Text) { return { Act::TypeIntoQuestion, 0, Text }; }
inline Step ReplaceQuestion(std::string Text) { return { Act::ReplaceQuestion, 0, Text }; }
inline Step TypeIntoAnswer(int Number, std::string Text)
{
    return { Act::TypeIntoAnswer, Number, Text };
}
inline Step ClearAnswer(int Number) { return { Act::ClearAnswer, Number }; }
inline Step ClickMark(int Number) { return { Act::ClickMark, Number }; }
inline Step FromFileMenu(std::string Caption, std::vector<Reply> Replies = {})
{
    return { Act::FromFileMenu, 0, Caption, Replies };
}
inline Step PressPackButton(std::vector<Reply> Replies)
{
    return { Act::PressPackButton, 0, {}, Replies };
}
inline Step Close(std::vector<Reply> Replies = {}) { return { Act::Close, 0, {}, Replies }; }
inline Step PutAFolderAtTheQuizsName() { return { Act::PutAFolderAtTheQuizsName }; }

inline Step SeeTitle(std::string Text) { return { Act::SeeTitle, 0, Text }; }
inline Step SeeQuestionLine(int Number, std::string Text)
{
    return { Act::SeeQuestionLine, Number, Text };
}
inline Step SeeChosenQuestion(int Number) { return { Act::SeeChosenQuestion, Number }; }
inline Step SeeProblem(std::string Text, bool Shown = true)
{
    return { Act::SeeProblem, 0, Text, {}, Shown };
}
inline Step SeeChanged(bool Changed) { return { Act::SeeChanged, 0, {}, {}, Changed }; }
inline Step SeeWindow(bool Shown) { return { Act::SeeWindow, 0, {}, {}, Shown }; }
inline Step SeeMarkAt(int Number) { return { Act::SeeMarkAt, Number }; }
inline Step SeePreviewAsTheStudentWindow() { return { Act::SeePreviewAsTheStudentWindow }; }
inline Step SeeEdited(int Question, int Number, std::string Text)
{
    return { Act::SeeEdited, Number, Text, {}, true, Question };
}
inline Step SeeSaved(std::string File, int Question, int Number, std::string Ending)
{
    return { Act::SeeSaved, Number, Ending, {}, true, Question, File };
}
inline Step SeeFolderHolds(std::set<std::string> Names)
{
    return { Act::SeeFolderHolds, 0, {}, {}, true, 0, {}, Names };
}
inline Step SeeAFolderAtTheQuizsName() { return { Act::SeeAFolderAtTheQuizsName }; }

inline Reply Box(Answer With, std::string Told = {}) { return { With, Told }; }
inline Reply BoxSaying(Answer With, std::string Part) { return { With, Part, true }; }
inline Reply GiveUpDialog() { return { Answer::GiveUpDialog }; }
inline Reply GiveUpDialogInTheQuizsFolder()
{
    return { Answer::GiveUpDialog, {}, false, {}, true };
}
inline Reply NameInDialog(std::string Name) { return { Answer::NameInDialog, {}, false, Name }; }

const std::string UnsavedChanges = "The quiz has changes that are not saved. Save them?";
// The sample's question 3 in the list: its mark is on answer 1.
const std::string Question3Line = "3. Кто написал роман в…";
const std::string EmptyAnswer2Of3 = "answer 2 of question 3 is empty";

inline std::vector<Scenario> Scenarios()
{
    return {
        { "ThePreviewShowsWhatTheStudentWindowShowsOfTheSavedQuiz",
            { ChooseQuestion(3), SeeChosenQuestion(3), TypeIntoQuestion(" Ответьте честно."),
                TypeIntoAnswer(2, " (верно?)"), SeeEdited(3, 2, "Михаил Лермонтов (верно?)"),
                SeePreviewAsTheStudentWindow() } },
        { "MovingTheMarkMovesTheMarkedStrip",
            { ChooseQuestion(3), SeeMarkAt(1), ClickMark(2), SeeMarkAt(2), ClickMark(4),
                SeeMarkAt(4), SeeChanged(true) } },
        { "AProblemComesAndGoesWithTheText",
            { ChooseQuestion(3), SeeProblem(EmptyAnswer2Of3, false), ClearAnswer(2),
                SeeProblem(EmptyAnswer2Of3), SeeEdited(3, 2, ""), TypeIntoAnswer(2, "Новый ответ"),
                SeeProblem(EmptyAnswer2Of3, false), SeeEdited(3, 2, "Новый ответ") } },
        { "TheListAndTheTitleShowTheQuestionsTheirProblemsAndUnsavedChanges",
            { SeeQuestionLine(3, Question3Line), SeeTitle("Quiz editor — quiz.txt"),
                ChooseQuestion(3), ClearAnswer(2), SeeQuestionLine(3, "(!) " + Question3Line),
                SeeQuestionLine(4, "4. В каких единицах изм…"), SeeChosenQuestion(3),
                SeeTitle("Quiz editor — *quiz.txt"), ReplaceQuestion("Кто?"),
                SeeQuestionLine(3, "(!) 3. Кто?"), TypeIntoAnswer(2, "Пушкин"),
                SeeQuestionLine(3, "3. Кто?"), FromFileMenu("&Save"),
                SeeTitle("Quiz editor — quiz.txt"), SeeChanged(false),
                SeeSaved("quiz.txt", 3, 0, "Кто?") } },
        { "TheOpenAndTheStudentsFolderDialogsStartInTheQuizsFolder",
            { FromFileMenu("&Open…", { GiveUpDialogInTheQuizsFolder() }),
                PressPackButton({ GiveUpDialogInTheQuizsFolder() }) } },
        { "ClosingWithChangesAsksCancelKeepsTheWindowAndNoDropsThem",
            { TypeIntoAnswer(1, "!"), SeeChanged(true),
                Close({ Box(Answer::Cancel, UnsavedChanges) }), SeeWindow(true), SeeChanged(true),
                Close({ Box(Answer::No, UnsavedChanges) }), SeeWindow(false),
                SeeSaved("quiz.txt", 1, 1, "54") } },
        { "ClosingWithChangesAndYesSavesThemThenCloses",
            { TypeIntoAnswer(1, " ещё"), Close({ Box(Answer::Yes, UnsavedChanges) }),
                SeeWindow(false), SeeSaved("quiz.txt", 1, 1, "54 ещё") } },
        { "ClosingWithoutChangesAsksNothing", { Close(), SeeWindow(false) } },
        // A folder at the file's name: the teacher is told, and the changes stay, unsaved, as
        // does what is at the file's name.
        { "AFailedSaveIsToldAndKeepsTheChanges",
            { TypeIntoAnswer(1, "!"), PutAFolderAtTheQuizsName(),
                FromFileMenu("&Save", { BoxSaying(Answer::Ok, "quiz.txt") }), SeeChanged(true),
                SeeAFolderAtTheQuizsName(), Close({ Box(Answer::Cancel, UnsavedChanges) }),
                SeeWindow(true) } },
        { "ANewQuizIsSavedWhereTheSaveDialogSaysAndNowhereWhenItIsGivenUp",
            { FromFileMenu("&New"), SeeTitle("Quiz editor — new quiz"),
                TypeIntoQuestion("Первый вопрос?"), FromFileMenu("&Save", { GiveUpDialog() }),
                SeeChanged(true), SeeFolderHolds({ "quiz.txt" }),
                FromFileMenu("&Save", { NameInDialog("new.txt") }), SeeChanged(false),
                SeeTitle("Quiz editor — new.txt"), SeeSaved("new.txt", 1, 0, "Первый вопрос?"),
                SeeFolderHolds({ "new.txt", "quiz.txt" }) } },
    };
}

}
