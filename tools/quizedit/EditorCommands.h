#pragma once

#include "DocumentFiles.h"
#include "DocumentProblems.h"
#include "EditorDialogs.h"
#include "EditorServices.h"
#include "QuizDocument.h"
#include "RecoveryKeeper.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The editor's file commands on its document, each asking and telling the teacher through
// Dialogs: every one that would drop unsaved changes asks first, and every one that writes the
// quiz for students with problems that change the scores or break it asks before writing. What
// fails is told, never raised; nothing is written half.
class EditorCommands {
public:
    // What the commands need of the window they serve.
    struct WindowCalls {
        // The document was replaced (a new one, opened, restored): show it all again.
        std::function<void()> ShowDocument;
        // The document was saved, perhaps under a new name: its title again.
        std::function<void()> ShowTitle;
        // Nothing unsaved is left: the window goes.
        std::function<void()> Close;
        // Shows the results window of the folder Folder.
        std::function<void(const std::string& Folder)> ShowResults;
    };

    EditorCommands(QuizDocument& Document, IEditorDialogs& Dialogs, RecoveryKeeper& Recovery,
        EditorServices Services, WindowCalls Window);

    void New();
    void Open();
    // Saves to the document's file, or asks for one; Done(true) once saved.
    void Save(std::function<void(bool Saved)> Done = {});
    // Asks for the folder of the test, then whether to collect the students' results and where;
    // writes the test and the settings file that names the results folder (or none).
    void SaveForStudents();
    // The preview quizpack preview writes, taken through this process's own student window.
    void ExportPreview();
    // One HTML page that runs the quiz in a browser, as quizpack web writes it.
    void SaveForBrowser();
    void SaveForPlatform();
    void Try();
    // Asks for a results folder and shows the class's results in it.
    void Results();
    void Quit();

    // Opens Path at once (the command line's file, a test's).
    void OpenFile(const std::string& Path);
    // Offers the recovery copy of an editor that ended without saving, when there is one.
    void OfferRecovery();

private:
    // Runs Then once the unsaved changes are saved or given up; not at all when the teacher
    // cancels.
    void AfterAskingToSave(std::function<void()> Then);
    // Runs Then at once when Refusing is empty, and otherwise once the teacher confirms, in a box
    // that says what will go wrong, that the quiz is to be written anyway.
    void AfterConfirming(const std::vector<DocumentProblem>& Refusing, std::function<void()> Then);
    // Asks whether the students' results are collected, and then their folder: Then gets the
    // folder, or none for no; nothing when the teacher cancels either.
    void AskForResultsFolder(std::function<void(const std::optional<std::string>& Folder)> Then);
    // The checks and the save dialog of a file that carries the quiz page (the page itself, the
    // learning platform's package): Write writes Path and says what it wrote; nothing without
    // the page in this build.
    void SaveCarryingThePage(
        const TFileDialog& Dialog, std::function<std::string(const std::string& Path)> Write);
    // Saves the document to Path (DocumentFiles.h); nothing when it failed, which is told.
    std::optional<SaveOutcome> SaveTo(const std::string& Path, bool Utf8Allowed);
    // The document's file, or the name of a quiz never saved in the folder last chosen: what its
    // outputs are named after.
    std::string QuizFileOrName() const;
    // Where every dialog starts: the quiz's folder, or for a new quiz the one last chosen.
    std::string QuizFolder() const;
    // Dialog, started in QuizFolder unless it names its own start; what the teacher chose is the
    // folder last chosen from now on.
    void AskFileName(TFileDialog Dialog, std::function<void(const std::string& Path)> Chosen);
    void Replace(QuizDocument Document);

    QuizDocument& m_Document;
    IEditorDialogs& m_Dialogs;
    RecoveryKeeper& m_Recovery;
    EditorServices m_Services;
    WindowCalls m_Window;
    std::string m_LastFolder;
};
