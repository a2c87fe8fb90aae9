#include "HostedStudentWindow.h"

#include "EventDispatch.h"
#include "QuizFileSource.h"
#include "TApplication.h"
#include "Unit1.h"

HostedStudentWindow::HostedStudentWindow(const std::string& PackedBytes)
    : m_SavedReport(Application->ErrorReport)
    , m_SavedWindow(Form1)
{
    Application->ErrorReport = [this](const std::string&, const std::string& Message) {
        if (m_FirstReport.empty())
            m_FirstReport = Message;
    };
    try {
        m_Window = std::make_unique<TForm1>(QuizFileSource::Bytes(PackedBytes));
        Form1 = m_Window.get();
        TForm1* const window = m_Window.get();
        DispatchEvent([window] { window->LoadDescription(window->StoredDescription()); });
        m_Window->DoCreate();
    } catch (...) {
        GiveBack();
        throw;
    }
}

HostedStudentWindow::~HostedStudentWindow() { GiveBack(); }

void HostedStudentWindow::GiveBack()
{
    Form1 = m_SavedWindow;
    m_Window.reset();
    Application->ErrorReport = m_SavedReport;
}
