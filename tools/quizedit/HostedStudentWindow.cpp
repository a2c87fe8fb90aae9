#include "HostedStudentWindow.h"

#include "EventDispatch.h"
#include "QuizFileSource.h"
#include "TApplication.h"
#include "Unit1.h"

CaughtReports::CaughtReports()
    : m_Saved(Application->ErrorReport)
{
    Application->ErrorReport = [this](const std::string&, const ProgramText& Message) {
        if (m_First.Empty())
            m_First = Message;
    };
}

CaughtReports::~CaughtReports() { Application->ErrorReport = m_Saved; }

ActingAsForm1::ActingAsForm1(TForm1& Window)
    : m_Saved(Form1)
{
    Form1 = &Window;
}

ActingAsForm1::~ActingAsForm1() { Form1 = m_Saved; }

std::unique_ptr<TForm1> MakeStudentWindow(const std::string& PackedBytes)
{
    auto window = std::make_unique<TForm1>(QuizFileSource::Bytes(PackedBytes));
    const ActingAsForm1 acting(*window);
    TForm1* const made = window.get();
    DispatchEvent([made] { made->LoadDescription(made->StoredDescription()); });
    window->DoCreate();
    return window;
}

HostedStudentWindow::HostedStudentWindow(const std::string& PackedBytes)
    : m_Window(MakeStudentWindow(PackedBytes))
    , m_Acting(*m_Window)
{
}

HostedStudentWindow::~HostedStudentWindow() = default;
