#pragma once

#include <functional>
#include <memory>
#include <string>

class TForm1;

// The student's window made in this process on a quiz's packed bytes (never a file), as the
// application makes its forms but owned here and never shown. The window's code finds itself
// through Form1, as the program's one window: it is that for as long as this lives, and the
// application's error reports are caught meanwhile instead of shown. Needs the application
// object (TApplication); gives Form1 and the error report back as they were.
class HostedStudentWindow {
public:
    explicit HostedStudentWindow(const std::string& PackedBytes);
    ~HostedStudentWindow();
    HostedStudentWindow(const HostedStudentWindow&) = delete;
    HostedStudentWindow& operator=(const HostedStudentWindow&) = delete;

    TForm1& Window() const { return *m_Window; }
    // The window's first error report, in the program's text; empty while it reported none.
    const std::string& FirstReport() const { return m_FirstReport; }

private:
    void GiveBack();

    std::function<void(const std::string&, const std::string&)> m_SavedReport;
    TForm1* m_SavedWindow = nullptr;
    std::string m_FirstReport;
    std::unique_ptr<TForm1> m_Window;
};
