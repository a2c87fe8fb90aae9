#pragma once

#include "TForm.h"

#include <QIcon>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The program's application object: its title (from the program file's name), its icon, its
// forms, the message loop, and the error report that every exception leaving the program's code
// reaches. It does not own Qt's QApplication, which must exist before it.
class TApplication {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    const QString& Title() const { return m_Title; }
    const QIcon& Icon() const { return m_Icon; }

    void Initialize();
    // Makes the form, sets Reference to it, loads its description, then runs its OnCreate.
    // The first form made is the main form; the application owns every form.
    template <typename FormClass> void CreateForm(FormClass*& Reference)
    {
        auto* form = new FormClass();
        Reference = form;
        AddForm(*form);
    }
    TForm* MainForm() const { return m_MainForm; }
    // Shows the main form and handles events until it is closed.
    int Run();

    // Reports an exception that left the program's code; the program goes on.
    void ShowException(const std::exception& Error);

    // Shows one error: a modal box with the stop icon, one OK button, Title as its caption.
    // Tests replace it to record the reports instead of blocking on a box.
    std::function<void(const QString& Title, const QString& Message)> ErrorReport;

private:
    void AddForm(TForm& Form);

    QString m_Title;
    QIcon m_Icon;
    std::vector<std::unique_ptr<TForm>> m_Forms;
    TForm* m_MainForm = nullptr;
};

// The one application object while it exists.
extern TApplication* Application;

// The title made from a program file's path: the name after the last '/' or '\', cut at its first
// full stop, every character after the first in lower case.
QString ApplicationTitleFromPath(const QString& ProgramPath);

// Text in lower case by the rules of the system's locale.
QString LowerCase(const QString& Text);

// The message as the error box shows it: a full stop added when its last byte sorts after ".".
std::string WithFullStop(std::string Message);

// Shows the error box itself (the default ErrorReport).
void ShowErrorBox(const QString& Title, const QString& Message);
