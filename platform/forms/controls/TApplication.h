#pragma once

#include "ErrorSink.h"
#include "TForm.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The program's application object: its title (from the program file's name), its icon, its
// forms, the message loop, and the error sink of its forms: every exception leaving their code is
// reported in its error box. The toolkit must have been started (StartToolkit) before it is made.
class TApplication final : public IErrorSink {
public:
    TApplication();
    ~TApplication() override;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // In UTF-8.
    const std::string& Title() const { return m_Title; }

    void Initialize();
    // Makes the form, sets Reference to it, loads its description, then runs its OnCreate, the
    // form reporting to this application. The first form made is the main form; the application
    // owns every form. Reference is only written here: it may go before the application does.
    template <typename FormClass, typename... Arguments>
    void CreateForm(FormClass*& Reference, Arguments&&... FormArguments)
    {
        auto* form = new FormClass(std::forward<Arguments>(FormArguments)...);
        Reference = form;
        AddForm(*form);
    }
    TForm* MainForm() const { return m_MainForm; }
    // Shows the main form, as the message loop does when it starts.
    void ShowMainForm();
    // Shows the main form and handles events until it is closed.
    int Run();
    // A form was closed: the event loop ends when it is the main form.
    void FormClosed(TForm& Form);

    // A report of one of its forms, shown through ErrorReport under the title; the program goes on.
    void ReportError(const ProgramText& Message) override;

    // Shows one error: a modal box with the stop icon, one OK button, Title (UTF-8) as its
    // caption, Message the program's own text. Tests replace it to record the reports instead of
    // blocking on a box.
    std::function<void(const std::string& Title, const ProgramText& Message)> ErrorReport;

private:
    void AddForm(TForm& Form);

    std::string m_Title;
    std::vector<std::unique_ptr<TForm>> m_Forms;
    TForm* m_MainForm = nullptr;
};

// The one application object while it exists.
extern TApplication* Application;

// The title made from a program file's path (UTF-8): the name after the last '/' or '\', cut at
// its first full stop, every character after the first through LowerCase.
std::string ApplicationTitleFromPath(const std::string& ProgramPath,
    const std::function<std::string(const std::string&)>& LowerCase);
