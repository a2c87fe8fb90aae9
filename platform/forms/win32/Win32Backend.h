#pragma once

// The form toolkit on the plain Win32 API (USER32, GDI32, MSIMG32), what every program of it links.
// Implemented:
//  [x] forms: top-level windows owned by the application's window, painted through one
//      off-screen bitmap (Win32FormPeer), their hint window and pointer input
//  [x] labels and pictures, drawn by their form (Win32LabelPeer, Win32ImagePeer)
//  [x] bit buttons, owner-drawn windows of their own (Win32BitBtnPeer)
//  [x] timers (TimerTable over SetTimer), the clock, the event loop
//  [x] text measuring (Win32TextMeasurer), the screen's dpi and work area
//  [x] pictures and the icon from the exe's resources (resources/win32), the program file's name,
//      lower case by the system's rules
//  [x] the error box (MessageBoxW, modal for the whole program)
//  [x] screen readers: the form's accessibility model as an IAccessible of our own answering
//      WM_GETOBJECT, its changes as NotifyWinEvent (Win32FormAccessibility); oleacc, oleaut32
//      and ole32 loaded at the first request only (Win32OleAccess), so nothing more is imported
//  [ ] native controls, the question and message boxes, the file dialogs: not here, but in
//      Win32ControlsBackend (platform_forms_win32_controls), which only the programs showing
//      them link, so that the student's exe imports no comdlg32, ole32 or SHELL32
// Every seam is filled in Win32Platform.cpp, which names the file behind each.

#include "FormsBackend.h"
#include "TimerTable.h"

#include "Win32Api.h"
#include "Win32TextMeasurer.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class TMainMenu;

// The backend object. It owns the application's window: never seen itself, it carries the
// application title and icon for the taskbar button, owns every form and the error boxes, and
// runs the timers. Its close (from the taskbar) is the main form's.
class Win32FormsBackend : public IFormsBackend {
public:
    Win32FormsBackend();
    ~Win32FormsBackend() override;
    Win32FormsBackend(const Win32FormsBackend&) = delete;
    Win32FormsBackend& operator=(const Win32FormsBackend&) = delete;

    std::unique_ptr<IFormPeer> CreateFormPeer(TForm& Form) override;
    std::unique_ptr<IControlPeer> CreateLabelPeer(TLabel& Label) override;
    std::unique_ptr<IControlPeer> CreateImagePeer(TImage& Image) override;
    std::unique_ptr<IWindowPeer> CreateBitBtnPeer(TBitBtn& Button) override;
    std::unique_ptr<ITimer> CreateTimer(std::function<void()> OnTimeout) override;
    ITextMeasurer& TextMeasurer() override;
    int ScreenPixelsPerInch() override;
    TSize ScreenWorkArea() override;
    bool HasResource(const std::string& Name) override;
    std::shared_ptr<const IBitmap> LoadBitmap(const std::string& Name) override;
    void SetApplicationIcon(const std::string& Name) override;
    std::string ProgramFilePath() override;
    std::string LowerCase(const std::string& Text) override;
    void ShowErrorBox(const std::string& Title, const ProgramText& Message) override;
    int RunEventLoop() override;
    void QuitEventLoop() override;

    // The window that owns the forms and carries the title on the taskbar.
    HWND ApplicationWindow() const { return m_Window; }
    HICON LargeIcon() const { return m_LargeIcon; }
    HICON SmallIcon() const { return m_SmallIcon; }
    // Shows the application's window (it has no size, only a taskbar button).
    void ShowApplicationWindow();

    // A menu's item chosen in FormWindow (WM_COMMAND): false when the form has no menu of that
    // id, as without the native controls.
    virtual bool MenuChosen(HWND FormWindow, WORD Id);
    // Makes Menu FormWindow's menu bar, or none (null), in place of the one it shows; without the
    // native controls a form has no menu bar to show.
    virtual void ShowMenu(HWND FormWindow, const TMainMenu* Menu);

protected:
    // Whether the event loop's Message was a menu shortcut of its form, now handled.
    virtual bool TranslateShortcut(MSG& Message);

private:
    // SetTimer on the application's window: WM_TIMER's id is the alarm's.
    class WindowAlarms final : public ITimerAlarms {
    public:
        explicit WindowAlarms(const HWND& Window)
            : m_Window(Window)
        {
        }
        void SetAlarm(uint32_t Id, int64_t Milliseconds) override;
        void ClearAlarm(uint32_t Id) override;

    private:
        const HWND& m_Window;
    };

    static LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM W, LPARAM L);

    HWND m_Window = nullptr;
    HICON m_LargeIcon = nullptr;
    HICON m_SmallIcon = nullptr;
    Win32TextMeasurer m_Measurer;
    WindowAlarms m_Alarms { m_Window };
    TimerTable m_Timers { m_Alarms };
};

// The installed backend.
Win32FormsBackend& Win32Backend();

// Sets the process up as the program expects (fixed pixel geometry), then runs Body with the
// backend MakeBackend makes installed: StartToolkit's way, for either backend object.
int RunWin32Toolkit(
    std::unique_ptr<Win32FormsBackend> (*MakeBackend)(), const std::function<int()>& Body);
