#pragma once

#include "ProgramText.h"

#include <functional>
#include <memory>
#include <string>

class TForm1;

// The application's error reports caught instead of shown, for as long as this lives; the first
// one kept, in the program's text. Needs the application object (TApplication).
class CaughtReports {
public:
    CaughtReports();
    ~CaughtReports();
    CaughtReports(const CaughtReports&) = delete;
    CaughtReports& operator=(const CaughtReports&) = delete;

    // Empty while none was reported.
    const ProgramText& First() const { return m_First; }

private:
    std::function<void(const std::string&, const ProgramText&)> m_Saved;
    ProgramText m_First;
};

// The window's code finds itself through Form1, as the program's one window: Window is that for
// as long as this lives, and Form1 is given back as it was.
class ActingAsForm1 {
public:
    explicit ActingAsForm1(TForm1& Window);
    ~ActingAsForm1();
    ActingAsForm1(const ActingAsForm1&) = delete;
    ActingAsForm1& operator=(const ActingAsForm1&) = delete;

private:
    TForm1* m_Saved;
};

// The student's window made in this process on a quiz's packed bytes (never a file), as the
// application makes its forms, but owned by the caller and never shown.
std::unique_ptr<TForm1> MakeStudentWindow(const std::string& PackedBytes);

// A student's window of MakeStudentWindow that is Form1, its reports caught, while it lives.
class HostedStudentWindow {
public:
    explicit HostedStudentWindow(const std::string& PackedBytes);
    ~HostedStudentWindow();
    HostedStudentWindow(const HostedStudentWindow&) = delete;
    HostedStudentWindow& operator=(const HostedStudentWindow&) = delete;

    TForm1& Window() const { return *m_Window; }
    // The window's first error report, in the program's text; empty while it reported none.
    const ProgramText& FirstReport() const { return m_Reports.First(); }

private:
    // In this order: reports are caught while the window is made, and it stops being Form1
    // before it goes.
    CaughtReports m_Reports;
    std::unique_ptr<TForm1> m_Window;
    ActingAsForm1 m_Acting;
};
