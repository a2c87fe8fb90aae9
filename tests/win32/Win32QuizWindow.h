#pragma once

#include "MarkedQuizLines.h"
#include "TApplication.h"
#include "TemporaryFolder.h"
#include "Unit1.h"
#include "WindowPlaces.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <windows.h>

// The window's colours as its device context gives them back, 0x00BBGGRR.
namespace ScreenColours {
constexpr COLORREF SkyBlue = RGB(166, 202, 240);
constexpr COLORREF MoneyGreen = RGB(192, 220, 192);
constexpr COLORREF Yellow = RGB(255, 255, 0);
constexpr COLORREF Teal = RGB(0, 128, 128);
}

// Pixels copied from a window's device context in one BitBlt.
class WindowPixels {
public:
    WindowPixels(HWND Window, const RECT& Area);
    COLORREF At(int X, int Y) const;
    // How many pixels of the area Test holds for.
    int Count(const std::function<bool(COLORREF)>& Test) const;

private:
    RECT m_Area;
    std::vector<COLORREF> m_Pixels;
};

// Handles the thread's messages until Condition holds or Milliseconds have passed; gives
// Condition's last answer.
bool WaitFor(const std::function<bool()>& Condition, int Milliseconds = 5000);

// Sends Input, then handles messages until the thread has handled it and what it posted; raises
// std::runtime_error when it never comes. Delivered is a further condition, such as the pointer
// standing where a move put it.
void SendAndWaitHandled(
    INPUT Input, const std::function<bool()>& Delivered = [] { return true; });

// The real test window on the Win32 backend, started the way the program starts it, in a fresh
// folder holding the given quiz file (or none), shown and in the foreground. Error reports are
// recorded instead of shown unless RealErrorBox. Input is real: SendInput moves the system's
// pointer and presses its buttons and keys, so that the window system picks the receiver.
// Positions are in the window's client area.
class Win32QuizWindow {
public:
    explicit Win32QuizWindow(const std::vector<std::string>& PlainLines);
    static std::unique_ptr<Win32QuizWindow> WithFileBytes(const std::optional<std::string>& Bytes);
    static std::unique_ptr<Win32QuizWindow> InPreparedFolder(
        const std::function<void(const TemporaryFolder& Folder)>& Prepare,
        bool RealErrorBox = false);
    ~Win32QuizWindow();

    TForm1& Form() const { return *Form1; }
    HWND Window() const;
    HWND Button() const;
    // Each recorded report, UTF-8, and its caption.
    const std::vector<std::string>& Reports() const { return m_Reports; }
    const std::vector<std::string>& ReportTitles() const { return m_ReportTitles; }

    void MoveTo(POINT At);
    void Press(POINT At, DWORD Down = MOUSEEVENTF_LEFTDOWN);
    void Release(POINT At, DWORD Up = MOUSEEVENTF_LEFTUP);
    void Click(POINT At);
    void RightClick(POINT At);
    void MiddleClick(POINT At);
    // A press with the Down flags of SendInput, then a release with the Up ones, at the same place.
    void ClickWith(POINT At, DWORD Down, DWORD Up);
    // Two left clicks within the system's double-click time and place: the second press comes to
    // the window as a double click.
    void DoubleClick(POINT At);
    // A key pressed and let go; Flags such as KEYEVENTF_EXTENDEDKEY for the keypad's Enter.
    void Key(WORD VirtualKey, DWORD Flags = 0);

    // A place of the shared list (WindowPlaces.h) as a point of the client area.
    static POINT PointOf(WindowPlaces::Place At);
    static POINT OnStrip(int Index);
    static POINT InGapBelow(int Index);
    static POINT OnButton();
    static POINT OnSurface();

    // What the window shows, read back from its device context once it has painted.
    WindowPixels Grab(const RECT& Area) const;
    COLORREF PixelAt(POINT At) const;
    std::array<COLORREF, 4> StripColors() const;

    // Selects answer Index and presses the button: one question confirmed.
    void Answer(int Index);

private:
    explicit Win32QuizWindow(std::unique_ptr<TemporaryFolder> Folder);
    void Start(bool RealErrorBox);
    void Send(INPUT Input, POINT Expected);

    std::unique_ptr<TemporaryFolder> m_Folder;
    std::unique_ptr<TApplication> m_Application;
    std::vector<std::string> m_Reports;
    std::vector<std::string> m_ReportTitles;
};
