#pragma once

#include "ClassResults.h"
#include "FormDialogs.h"
#include "FormsBackend.h"
#include "TButton.h"
#include "TCheckBox.h"
#include "TForm.h"
#include "TLabel.h"
#include "TListView.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The teacher's view of a results folder: the class table (a student's first attempt, or all),
// what each question did, the class's mean, median and grades, and the files set apart with
// their reasons, as quizpack results shows them. While it shows, the folder is looked at again
// every RefreshMilliseconds and read again only when its files changed, so that the table grows
// as students finish. What the folder holds never raises: a folder that cannot be listed is
// said in the window, which keeps what it showed.
class ResultsForm : public TForm {
public:
    static constexpr int RefreshMilliseconds = 2000;

    explicit ResultsForm(std::string Folder);
    ~ResultsForm() override;

    const FormDescription& StoredDescription() const override;

    TCheckBox* AllAttempts = nullptr;
    TButton* ExportButton = nullptr;
    TListView* Students = nullptr;
    // The mean, median and grades; a later attempt left out; a folder that cannot be read.
    TLabel* Summary = nullptr;
    TListView* QuestionFigures = nullptr;
    // What the discrimination is and from what size of class it shows.
    TLabel* FiguresNote = nullptr;
    TListView* SetApart = nullptr;

    const std::string& Folder() const { return m_Folder; }
    const ClassResults& Results() const { return m_Results; }
    // Reads the folder again if its files changed since the last reading.
    void Refresh();
    // Asks for a .csv or .xlsx file and writes the table there, as quizpack results -o does.
    void Export();

    void CloseRequested() override;

protected:
    TNotifyEvent NotifyHandler(const std::string& Name) override;

private:
    void FormCreate();
    void MakeControls();
    void Read();
    void ShowResults();
    void ShowSummary(const std::string& Problem);
    void ScheduleRefresh();

    std::string m_Folder;
    FormDialogs m_Dialogs;
    std::unique_ptr<ITimer> m_Timer;
    // What the last look at the folder saw, when the reading after it succeeded.
    std::vector<std::pair<std::string, uint64_t>> m_Seen;
    bool m_EverRead = false;
    ClassResults m_Results;
};
