#include "Win32HintWindow.h"

namespace {
constexpr wchar_t HintClass[] = L"QuizHint";
// Between the hint window's frame and its text.
constexpr int HintPadding = 2;

HFONT HintFont()
{
    static HFONT font = [] {
        NONCLIENTMETRICSW metrics {};
        metrics.cbSize = sizeof metrics;
        if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
            return CreateFontIndirectW(&metrics.lfStatusFont);
        return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }();
    return font;
}

LRESULT CALLBACK HintProc(HWND Window, UINT Message, WPARAM W, LPARAM L)
{
    switch (Message) {
    case WM_NCHITTEST:
        return HTTRANSPARENT;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(Window, &paint);
        RECT client;
        GetClientRect(Window, &client);
        FillRect(dc, &client, GetSysColorBrush(COLOR_INFOBK));
        const auto* text = reinterpret_cast<const std::wstring*>(GetWindowLongPtrW(Window, 0));
        if (text != nullptr) {
            HGDIOBJ previous = SelectObject(dc, HintFont());
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
            RECT box = client;
            InflateRect(&box, -HintPadding, -HintPadding);
            DrawTextW(dc, text->c_str(), static_cast<int>(text->size()), &box,
                DT_NOPREFIX | DT_SINGLELINE | DT_LEFT | DT_TOP);
            SelectObject(dc, previous);
        }
        EndPaint(Window, &paint);
        return 0;
    }
    default:
        return DefWindowProcW(Window, Message, W, L);
    }
}
}

void Win32HintWindow::RegisterWindowClass()
{
    WNDCLASSEXW hint {};
    hint.cbSize = sizeof hint;
    hint.style = CS_SAVEBITS;
    hint.lpfnWndProc = HintProc;
    hint.cbWndExtra = sizeof(LONG_PTR);
    hint.hInstance = GetModuleHandleW(nullptr);
    hint.hCursor = LoadCursor(nullptr, IDC_ARROW);
    hint.lpszClassName = HintClass;
    RegisterClassExW(&hint);
}

Win32HintWindow::~Win32HintWindow() { Destroy(); }

void Win32HintWindow::Destroy()
{
    if (m_Window != nullptr)
        DestroyWindow(m_Window);
    m_Window = nullptr;
}

void Win32HintWindow::Show(HWND Owner, const std::wstring& Text, int X, int Y)
{
    m_Text = Text;
    if (m_Window == nullptr) {
        m_Window = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, HintClass,
            L"", WS_POPUP | WS_BORDER, 0, 0, 0, 0, Owner, nullptr, GetModuleHandleW(nullptr),
            nullptr);
        SetWindowLongPtrW(m_Window, 0, reinterpret_cast<LONG_PTR>(&m_Text));
    }
    SetWindowTextW(m_Window, m_Text.c_str());
    HDC dc = GetDC(m_Window);
    HGDIOBJ previous = SelectObject(dc, HintFont());
    RECT text { 0, 0, 0, 0 };
    DrawTextW(dc, m_Text.c_str(), static_cast<int>(m_Text.size()), &text,
        DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
    SelectObject(dc, previous);
    ReleaseDC(m_Window, dc);
    RECT outer { 0, 0, text.right + 2 * HintPadding, text.bottom + 2 * HintPadding };
    AdjustWindowRectEx(&outer, WS_POPUP | WS_BORDER, FALSE, WS_EX_TOOLWINDOW);
    // Below the pointer's arrow, as tooltips stand.
    POINT at { X, Y };
    ClientToScreen(Owner, &at);
    at.y += GetSystemMetrics(SM_CYCURSOR) * 3 / 4;
    SetWindowPos(m_Window, HWND_TOPMOST, at.x, at.y, outer.right - outer.left,
        outer.bottom - outer.top, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(m_Window, nullptr, TRUE);
}

void Win32HintWindow::Hide()
{
    if (m_Window != nullptr)
        ShowWindow(m_Window, SW_HIDE);
}
