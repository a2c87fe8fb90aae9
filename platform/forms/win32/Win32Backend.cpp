#include "Win32Backend.h"

#include "TApplication.h"
#include "Win32FormPeer.h"
#include "Win32Graphics.h"

#include <algorithm>

namespace {
constexpr wchar_t ApplicationClass[] = L"QuizApplication";

// The thread's enabled top-level windows but the application's own, disabled while a box is up.
struct DisabledWindows {
    HWND Keep;
    std::vector<HWND> Windows;
};

// The forms' windows, owned by the application's.
struct OwnedWindows {
    HWND Owner;
    std::vector<HWND> Windows;
};

BOOL CALLBACK CollectOwned(HWND Window, LPARAM Context)
{
    auto& owned = *reinterpret_cast<OwnedWindows*>(Context);
    if (GetWindow(Window, GW_OWNER) == owned.Owner)
        owned.Windows.push_back(Window);
    return TRUE;
}

BOOL CALLBACK DisableOne(HWND Window, LPARAM Context)
{
    auto& disabled = *reinterpret_cast<DisabledWindows*>(Context);
    if (Window != disabled.Keep && IsWindowVisible(Window) && IsWindowEnabled(Window)) {
        EnableWindow(Window, FALSE);
        disabled.Windows.push_back(Window);
    }
    return TRUE;
}
}

Win32FormsBackend::Win32FormsBackend()
{
    WNDCLASSEXW application {};
    application.cbSize = sizeof application;
    application.lpfnWndProc = WindowProc;
    application.hInstance = GetModuleHandleW(nullptr);
    application.lpszClassName = ApplicationClass;
    RegisterClassExW(&application);
    Win32FormPeer::RegisterWindowClass();
    // No size of its own: the window exists for its taskbar button, which shows the application
    // title (SetIconText) and icon.
    m_Window = CreateWindowExW(0, ApplicationClass, L"",
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS, 0, 0, 0, 0, nullptr, nullptr,
        GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(m_Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32FormsBackend::~Win32FormsBackend()
{
    SetWindowLongPtrW(m_Window, GWLP_USERDATA, 0);
    DestroyWindow(m_Window);
    if (m_LargeIcon != nullptr)
        DestroyIcon(m_LargeIcon);
    if (m_SmallIcon != nullptr)
        DestroyIcon(m_SmallIcon);
}

void Win32FormsBackend::WindowAlarms::SetAlarm(uint32_t Id, int64_t Milliseconds)
{
    const auto wait
        = static_cast<UINT>(std::clamp<int64_t>(Milliseconds, USER_TIMER_MINIMUM, 0x7FFFFFFF));
    SetTimer(m_Window, Id, wait, nullptr);
}

void Win32FormsBackend::WindowAlarms::ClearAlarm(uint32_t Id) { KillTimer(m_Window, Id); }

TSize Win32FormsBackend::ScreenWorkArea()
{
    RECT area {};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0))
        return {};
    return { area.right - area.left, area.bottom - area.top };
}

int Win32FormsBackend::ScreenPixelsPerInch()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

void Win32FormsBackend::SetApplicationIcon(const std::string& Name)
{
    const std::wstring name = WideFromUtf8(Name);
    HMODULE module = GetModuleHandleW(nullptr);
    m_LargeIcon = static_cast<HICON>(LoadImageW(module, name.c_str(), IMAGE_ICON,
        GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    m_SmallIcon = static_cast<HICON>(LoadImageW(module, name.c_str(), IMAGE_ICON,
        GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    OwnedWindows forms { m_Window, {} };
    EnumThreadWindows(GetCurrentThreadId(), CollectOwned, reinterpret_cast<LPARAM>(&forms));
    for (HWND window : forms.Windows) {
        SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_LargeIcon));
        SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_SmallIcon));
    }
    SendMessageW(m_Window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_LargeIcon));
    SendMessageW(m_Window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_SmallIcon));
}

std::string Win32FormsBackend::ProgramFilePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length
            = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return Utf8FromWide(path);
        }
        path.resize(path.size() * 2);
    }
}

std::string Win32FormsBackend::LowerCase(const std::string& Text)
{
    std::wstring wide = WideFromUtf8(Text);
    if (!wide.empty())
        CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return Utf8FromWide(wide);
}

void Win32FormsBackend::ShowErrorBox(const std::string& Title, const ProgramText& Message)
{
    // Modal for the whole program: the forms take no input until OK, but go on repainting.
    DisabledWindows disabled { m_Window, {} };
    EnumThreadWindows(GetCurrentThreadId(), DisableOne, reinterpret_cast<LPARAM>(&disabled));
    HWND active = GetActiveWindow();
    MessageBoxW(m_Window, WideFromProgramText(Message).c_str(), WideFromUtf8(Title).c_str(),
        MB_ICONSTOP | MB_OK);
    for (HWND window : disabled.Windows)
        EnableWindow(window, TRUE);
    if (active != nullptr && IsWindowVisible(active))
        SetActiveWindow(active);
}

int Win32FormsBackend::RunEventLoop()
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (TranslateShortcut(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return message.message == WM_QUIT ? static_cast<int>(message.wParam) : 0;
}

void Win32FormsBackend::QuitEventLoop() { PostQuitMessage(0); }

bool Win32FormsBackend::TranslateShortcut(MSG&) { return false; }

bool Win32FormsBackend::MenuChosen(HWND, WORD) { return false; }

void Win32FormsBackend::ShowMenu(HWND, const TMainMenu*) { }

void Win32FormsBackend::ShowApplicationWindow() { ShowWindow(m_Window, SW_SHOWNA); }

LRESULT CALLBACK Win32FormsBackend::WindowProc(HWND Window, UINT Message, WPARAM W, LPARAM L)
{
    auto* backend = reinterpret_cast<Win32FormsBackend*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
    if (backend == nullptr)
        return DefWindowProcW(Window, Message, W, L);
    try {
        switch (Message) {
        case WM_TIMER:
            backend->m_Timers.Fired(static_cast<uint32_t>(W));
            return 0;
        case WM_ACTIVATE:
            // The taskbar button activates this window: the form it owns takes over.
            if (LOWORD(W) != WA_INACTIVE) {
                HWND popup = GetLastActivePopup(Window);
                if (popup != Window && IsWindowVisible(popup) && IsWindowEnabled(popup)) {
                    SetActiveWindow(popup);
                    return 0;
                }
            }
            break;
        case WM_CLOSE:
            if (Application != nullptr && Application->MainForm() != nullptr)
                PostMessageW(Win32WindowOf(*Application->MainForm()), WM_CLOSE, 0, 0);
            return 0;
        default:
            break;
        }
    } catch (...) {
        return 0;
    }
    return DefWindowProcW(Window, Message, W, L);
}

Win32FormsBackend& Win32Backend() { return static_cast<Win32FormsBackend&>(FormsBackend()); }
