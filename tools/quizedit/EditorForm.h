#pragma once

#include "DocumentProblems.h"
#include "FormsBackend.h"
#include "QuizDocument.h"
#include "StudentPreview.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TFormPicture.h"
#include "TLabel.h"
#include "TListBox.h"
#include "TMainMenu.h"
#include "TRadioButton.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What the editor asks of the system it runs on.
struct EditorServices {
    // Starts the student program on a packed quiz in a private folder of its own; raises
    // ToolError when it cannot.
    std::function<void(const std::string& PackedBytes)> TryQuiz;
    // Where the recovery copy is kept; empty keeps none.
    std::string RecoveryPath;
    // The browser program's page, which carries a quiz for the browser; empty in a build
    // without one.
    std::string_view BrowserProgram;
};

// The teachers' quiz editor: the eight questions, one edited at a time (its text, four answers,
// the right one chosen), the problems quizpack check finds, and the student's window beside
// them, live. The document is the one truth: every control shows it and passes the teacher's
// edits to it, and every change redraws the preview and the problems.
class EditorForm : public TForm {
public:
    explicit EditorForm(EditorServices Services);

    const FormDescription& StoredDescription() const override;

    TListBox* Questions = nullptr;
    TMemo* QuestionText = nullptr;
    std::array<TRadioButton*, 4> Marks {};
    std::array<TEdit*, 4> Answers {};
    TButton* PackButton = nullptr;
    TButton* TryButton = nullptr;
    TListBox* ProblemList = nullptr;
    TFormPicture* Preview = nullptr;
    // Says that the student's window is scaled down, when the screen is too narrow for it.
    TLabel* ScaleNote = nullptr;

    const QuizDocument& Document() const { return m_Document; }
    // The question being edited, 1 to 8.
    int CurrentQuestion() const { return m_Current; }
    void ShowQuestion(int Number);
    const std::vector<DocumentProblem>& Problems() const { return m_Problems; }
    // Whether the student's window follows every change (on from the start); off only to measure
    // what following costs.
    void SetLivePreview(bool Live) { m_LivePreview = Live; }
    // The student's screen as the preview shows it now: its right strip and its report; the
    // picture is the Preview control's.
    const PreviewScreen& StudentScreen() const { return m_Screen; }

    // The menu's and the buttons' commands. Each that would drop unsaved changes asks first.
    void NewQuiz();
    void OpenQuiz();
    // Saves to the document's file, or asks for one; Done(true) once saved.
    void SaveQuiz(std::function<void(bool Saved)> Done = {});
    void SaveForStudents();
    // The preview quizpack preview writes, taken through this process's own student window.
    void ExportPreview();
    // One HTML page that runs the quiz in a browser, as quizpack web writes it.
    void SaveForBrowser();
    void TryQuiz();
    // Opens Path at once (the command line's file, a test's).
    void OpenFile(const std::string& Path);
    // Offers the recovery copy of an editor that ended without saving, when there is one.
    void OfferRecovery();

    void CloseRequested() override;

protected:
    TNotifyEvent NotifyHandler(const std::string& Name) override;

private:
    void FormCreate();
    void MakeControls();
    void MakeMenu();
    void FitToScreen();
    TButton* MakeButton(int Index, const std::string& Caption, std::function<void()> Command);
    void ShowDocument();
    void DocumentChanged();
    void UpdateTitle();
    void UpdatePreview();
    void UpdateProblems();
    void GoToProblem(int Index);
    // Runs Then once the unsaved changes are saved or given up; not at all when the teacher
    // cancels.
    void AfterAskingToSave(std::function<void()> Then);
    // Runs Then at once when Refusing is empty, and otherwise once the teacher confirms, in a box
    // that says what will go wrong, that the quiz is to be written anyway.
    void AfterConfirming(const std::vector<DocumentProblem>& Refusing, std::function<void()> Then);
    // The document's file, or the name of a quiz never saved: what its outputs are named after.
    std::string QuizFileOrName() const;
    void ReplaceDocument(QuizDocument Document);
    void Tell(const std::string& Message);
    void KeepRecoveryCopy();
    std::string PackedBytes() const;

    EditorServices m_Services;
    QuizDocument m_Document;
    int m_Current = 1;
    std::vector<DocumentProblem> m_Problems;
    StudentPreview m_StudentWindow;
    PreviewScreen m_Screen;
    std::unique_ptr<ITimer> m_RecoveryTimer;
    bool m_LivePreview = true;
};
