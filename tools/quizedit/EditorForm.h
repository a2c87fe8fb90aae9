#pragma once

#include "DocumentProblems.h"
#include "EditorCommands.h"
#include "EditorServices.h"
#include "FormDialogs.h"
#include "PreviewPane.h"
#include "QuizDocument.h"
#include "RecoveryKeeper.h"
#include "ResultsForm.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TFormPicture.h"
#include "TLabel.h"
#include "TListBox.h"
#include "TRadioButton.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The teachers' quiz editor: the eight questions, one edited at a time (its text, four answers,
// the right one chosen), the problems quizpack check finds, and the student's window beside
// them, live. The document is the one truth: every control shows it and passes the teacher's
// edits to it, and every change redraws the preview and the problems. The form holds the
// controls and their layout; the file commands (EditorCommands), the menu (EditorMenu), the
// recovery copy (RecoveryKeeper) and the preview (PreviewPane) are parts of their own.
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
    // The fields' visible labels, which name them for a screen reader too.
    TLabel* QuestionLabel = nullptr;
    TLabel* AnswersLabel = nullptr;
    TLabel* CorrectLabel = nullptr;
    TLabel* ProblemsLabel = nullptr;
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
    // The student's screen as the preview shows it now: its picture, right strip and report.
    const PreviewScreen& StudentScreen() const { return m_PreviewPane->Screen(); }

    // The results window last opened from the menu, shown or closed; null before.
    ResultsForm* Results() const { return m_Results.get(); }
    // Shows the results of Folder in a window of its own, in place of the one shown before.
    void ShowResults(const std::string& Folder);

    // The menu's and the buttons' commands, asking and telling through the backend's boxes.
    EditorCommands& Commands() { return m_Commands; }

    void CloseRequested() override;

protected:
    TNotifyEvent NotifyHandler(const std::string& Name) override;

private:
    void FormCreate();
    void MakeControls();
    void FitToScreen();
    TLabel* MakeLabel(const std::string& Caption, const TRect& Box);
    TButton* MakeButton(int Index, const std::string& Caption, std::function<void()> Command);
    void ShowDocument();
    void DocumentChanged();
    void UpdateTitle();
    void UpdatePreview();
    void UpdateProblems();
    void GoToProblem(int Index);

    QuizDocument m_Document;
    int m_Current = 1;
    std::vector<DocumentProblem> m_Problems;
    std::unique_ptr<RecoveryKeeper> m_Recovery;
    FormDialogs m_Dialogs;
    EditorCommands m_Commands;
    std::unique_ptr<PreviewPane> m_PreviewPane;
    std::unique_ptr<ResultsForm> m_Results;
    bool m_LivePreview = true;
};
