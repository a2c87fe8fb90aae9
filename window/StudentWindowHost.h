#pragma once

#include "ErrorSink.h"

#include <cstdint>
#include <memory>
#include <string>

class TForm1;

// The student's window made in this process for a program that hosts it (a preview, an export, a
// page of results): the real TForm1, created as the program creates it (its description loaded,
// FormCreate run) but reading its quiz from packed bytes, never a file, and owned by the host, not
// by an application. It is not shown until the host shows it. Every error it reports, at its
// creation or in any handler later, comes to this host and nowhere else: no application's box
// opens, no other window's reports mix in, and the program's Form1 is neither read nor set.
// Needs the forms backend; any number of hosts may live at once.
class StudentWindowHost final : private IErrorSink {
public:
    explicit StudentWindowHost(const std::string& PackedBytes);
    ~StudentWindowHost() override;
    StudentWindowHost(const StudentWindowHost&) = delete;
    StudentWindowHost& operator=(const StudentWindowHost&) = delete;

    TForm1& Window() const { return *m_Window; }
    // The window's first error report as its box would show it; empty while it has reported none.
    const ProgramText& FirstReport() const { return m_FirstReport; }

    // Shows the window and makes it the active one, as the program's message loop does at start.
    void Show();

    // The student's actions, each through the window's own handlers as the student's input runs
    // them. Clicks answer strip Index (1 to 4); nothing when the window has no such strip (its
    // creation failed before the strips, or the result screen has taken them away).
    void ClickStrip(int32_t Index);
    // Presses the button; nothing while it cannot be pressed (disabled or hidden).
    void PressButton();
    // Clicks strip Index, then presses the button: the question answered, as a student goes on.
    void Answer(int32_t Index);

private:
    void ReportError(const ProgramText& Message) override;

    // Before the window, which reports to it until it is gone.
    ProgramText m_FirstReport;
    std::unique_ptr<TForm1> m_Window;
};
