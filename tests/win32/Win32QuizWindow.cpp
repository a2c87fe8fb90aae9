/*
 * Runs the real quiz window for tests, feeds it system input and reads its pixels back.
 * Construction prepares a folder, then Start creates the application and waits for the foreground,
 * which keyboard input depends on. Pointer and key methods all pass through Send to
 * SendAndWaitHandled, which returns once a marker key sent behind the input has been taken from
 * the queue. Waiting is done in WaitFor, which keeps dispatching messages on the calling thread,
 * as the window lives on it. Colours come from Grab, which finishes pending painting before
 * WindowPixels copies the area.
 */
#include "Win32QuizWindow.h"

#include "AnswerLabels.h"
#include "QuizProgram.h"
#include "ScrambledQuizFile.h"
#include "Win32BitBtnPeer.h"
#include "Win32FormPeer.h"
#include "Win32TestText.h"

#include <array>
#include <chrono>
#include <stdexcept>

WindowPixels::WindowPixels(HWND Window, const RECT& Area)
    : m_Area(Area)
{
    const int width = Area.right - Area.left;
    const int height = Area.bottom - Area.top;
    m_Pixels.resize(static_cast<size_t>(width * height));
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows run from the top down, so that pixel i is at row i / width,
    // as At expects.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC window = GetDC(Window);
    HDC memory = CreateCompatibleDC(window);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, window, Area.left, Area.top, SRCCOPY);
    // GDI may batch the BitBlt; the bits may be read directly only after the flush.
    GdiFlush();
    const auto* pixels = static_cast<const uint32_t*>(bits);
    for (size_t i = 0; i < m_Pixels.size(); ++i) {
        const uint32_t bgra = pixels[i];
        // The bitmap holds 0x00RRGGBB and COLORREF is 0x00BBGGRR, so red and blue change places:
        // 0x00A6CAF0 becomes RGB(166, 202, 240), stored as 0x00F0CAA6.
        m_Pixels[i] = RGB((bgra >> 16) & 0xFF, (bgra >> 8) & 0xFF, bgra & 0xFF);
    }
    // The bitmap must leave the device context before it is deleted, and its bits go with it,
    // which is why the pixels were copied out first.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(Window, window);
}

// X and Y are in the window's coordinates, not the area's: for an area from (10, 20) to (30, 40),
// At(12, 21) reads index 1 * 20 + 2 = 22. Keep X within the area, as only the final index is
// range-checked.
COLORREF WindowPixels::At(int X, int Y) const
{
    const int width = m_Area.right - m_Area.left;
    return m_Pixels.at(static_cast<size_t>((Y - m_Area.top) * width + (X - m_Area.left)));
}

int WindowPixels::Count(const std::function<bool(COLORREF)>& Test) const
{
    int count = 0;
    for (COLORREF pixel : m_Pixels)
        count += Test(pixel) ? 1 : 0;
    return count;
}

namespace {
void HandleMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// A key no test presses, sent after an input: the system queues input in order, so once the
// thread takes it from its queue, everything sent before it has been dispatched.
constexpr WORD MarkerKey = VK_F24;
// Set by the hook and read by SendAndWaitHandled, which clears it before each send.
bool MarkerTaken = false;

// Sees the marker taken and turns it into WM_NULL, so that no window gets it.
LRESULT CALLBACK TakeMarker(int Code, WPARAM Removed, LPARAM Data)
{
    auto& message = *reinterpret_cast<MSG*>(Data);
    // A message looked at without being removed passes the hook too and would come again, so only
    // removal counts.
    if (Code == HC_ACTION && Removed == PM_REMOVE
        && (message.message == WM_KEYDOWN || message.message == WM_KEYUP)
        && message.wParam == MarkerKey) {
        // The marker's release is the last of the three inputs, so its press alone doesn't end the
        // wait.
        MarkerTaken = MarkerTaken || message.message == WM_KEYUP;
        message.message = WM_NULL;
    }
    return CallNextHookEx(nullptr, Code, Removed, Data);
}
}

void SendAndWaitHandled(INPUT Input, const std::function<bool()>& Delivered)
{
    std::array<INPUT, 3> inputs { Input, INPUT {}, INPUT {} };
    for (size_t marker = 1; marker < inputs.size(); ++marker) {
        inputs[marker].type = INPUT_KEYBOARD;
        inputs[marker].ki.wVk = MarkerKey;
    }
    inputs[2].ki.dwFlags = KEYEVENTF_KEYUP;
    HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, TakeMarker, nullptr, GetCurrentThreadId());
    if (hook == nullptr)
        throw std::runtime_error("no message hook for the input's marker");
    MarkerTaken = false;
    // One call for all three inputs keeps other input from slipping in between them.
    const bool sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT))
        == inputs.size();
    const bool handled = sent && WaitFor([&Delivered] {
        // GetQueueStatus also reports messages that arrived since its last call, so this may take
        // another round of WaitFor even when the queue is already empty.
        return MarkerTaken && Delivered() && GetQueueStatus(QS_ALLINPUT) == 0;
    });
    // Unhooks before either throw, so that a failed input leaves no hook behind.
    UnhookWindowsHookEx(hook);
    if (!sent)
        throw std::runtime_error("SendInput refused the input");
    if (!handled)
        throw std::runtime_error("the input was never handled");
}

// Messages are handled and Condition tested before the clock is looked at, so even a wait of 0
// milliseconds tests it once.
bool WaitFor(const std::function<bool()>& Condition, int Milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(Milliseconds);
    for (;;) {
        HandleMessages();
        if (Condition())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        // Wakes for a new message or after 10 milliseconds, so a condition that changes without a
        // message is still noticed.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

Win32QuizWindow::Win32QuizWindow(std::unique_ptr<TemporaryFolder> Folder)
    : m_Folder(std::move(Folder))
{
}

Win32QuizWindow::Win32QuizWindow(const std::vector<std::string>& PlainLines)
    : m_Folder(std::make_unique<TemporaryFolder>())
{
    m_Folder->WriteFile("test", ScrambledQuizFile(PlainLines));
    Start(false);
}

// No value leaves the folder without a quiz file, while an empty string writes an empty one.
std::unique_ptr<Win32QuizWindow> Win32QuizWindow::WithFileBytes(
    const std::optional<std::string>& Bytes)
{
    return InPreparedFolder([&](const TemporaryFolder& Folder) {
        if (Bytes)
            Folder.WriteFile("test", *Bytes);
    });
}

std::unique_ptr<Win32QuizWindow> Win32QuizWindow::InPreparedFolder(
    const std::function<void(const TemporaryFolder& Folder)>& Prepare, bool RealErrorBox)
{
    auto folder = std::make_unique<TemporaryFolder>();
    // The folder must be filled before Start, which creates the quiz window.
    Prepare(*folder);
    std::unique_ptr<Win32QuizWindow> window(new Win32QuizWindow(std::move(folder)));
    window->Start(RealErrorBox);
    return window;
}

void Win32QuizWindow::Start(bool RealErrorBox)
{
    m_Application = std::make_unique<TApplication>();
    // Set before the window is created, so that reports raised during creation are recorded too.
    // The handler keeps this pointer, so the object must stay at its address.
    if (!RealErrorBox)
        m_Application->ErrorReport = [this](const std::string& Title, const ProgramText& Message) {
            m_Reports.push_back(Utf8FromCp1251(Message.Bytes()));
            m_ReportTitles.push_back(Title);
        };
    CreateQuizWindow();
    m_Application->ShowMainForm();
    HWND window = Window();
    if (!WaitFor([window] { return IsWindowVisible(window) && GetForegroundWindow() == window; }))
        throw std::runtime_error("the test window never came to the foreground");
    UpdateWindow(window);
}

Win32QuizWindow::~Win32QuizWindow()
{
    // Destroyed here by hand: left to member order, the report lists its handler writes to would
    // go first. The messages still queued are then cleared before another test opens its window.
    m_Application.reset();
    HandleMessages();
}

HWND Win32QuizWindow::Window() const { return Win32WindowOf(*Form1); }

HWND Win32QuizWindow::Button() const { return Win32ButtonOf(*Form1->BitBtn1); }

void Win32QuizWindow::Send(INPUT Input, POINT Expected)
{
    SendAndWaitHandled(Input, [Expected] {
        POINT at;
        GetCursorPos(&at);
        return at.x == Expected.x && at.y == Expected.y;
    });
}

namespace {
POINT OnScreen(HWND Window, POINT At)
{
    ClientToScreen(Window, &At);
    return At;
}

INPUT MouseInput(DWORD Flags)
{
    INPUT input {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = Flags;
    return input;
}
}

void Win32QuizWindow::MoveTo(POINT At)
{
    const POINT screen = OnScreen(Window(), At);
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input = MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
    // Rounded up, so that the system's scaling back lands on the very pixel.
    input.mi.dx = static_cast<LONG>((int64_t(screen.x) * 65536 + width - 1) / width);
    // With a height of 1080, y = 100 becomes 6069, which scales back to 100; rounded down, 6068
    // would give 99. The 64-bit product avoids overflow at large coordinates.
    input.mi.dy = static_cast<LONG>((int64_t(screen.y) * 65536 + height - 1) / height);
    Send(input, screen);
}

void Win32QuizWindow::Press(POINT At, DWORD Down)
{
    // A button event carries no position, so the pointer has to be there first.
    MoveTo(At);
    Send(MouseInput(Down), OnScreen(Window(), At));
}

void Win32QuizWindow::Release(POINT At, DWORD Up)
{
    // With the button still held, this move is a drag from the place of the press.
    MoveTo(At);
    Send(MouseInput(Up), OnScreen(Window(), At));
}

void Win32QuizWindow::ClickWith(POINT At, DWORD Down, DWORD Up)
{
    Press(At, Down);
    Send(MouseInput(Up), OnScreen(Window(), At));
}

void Win32QuizWindow::Click(POINT At) { ClickWith(At, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP); }

void Win32QuizWindow::RightClick(POINT At)
{
    ClickWith(At, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
}

void Win32QuizWindow::MiddleClick(POINT At)
{
    ClickWith(At, MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP);
}

void Win32QuizWindow::DoubleClick(POINT At)
{
    Click(At);
    Click(At);
}

void Win32QuizWindow::Key(WORD VirtualKey, DWORD Flags)
{
    POINT at;
    // A key leaves the pointer alone, so the place Send waits for is where it already stands.
    GetCursorPos(&at);
    INPUT input {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = VirtualKey;
    input.ki.dwFlags = Flags;
    Send(input, at);
    // Flags are repeated so that the release matches the press, as for an extended key.
    input.ki.dwFlags = Flags | KEYEVENTF_KEYUP;
    Send(input, at);
}

POINT Win32QuizWindow::PointOf(WindowPlaces::Place At) { return { At.X, At.Y }; }

POINT Win32QuizWindow::OnStrip(int Index) { return PointOf(WindowPlaces::OnStrip(Index)); }

POINT Win32QuizWindow::InGapBelow(int Index) { return PointOf(WindowPlaces::InGapBelow(Index)); }

POINT Win32QuizWindow::OnButton() { return PointOf(WindowPlaces::OnButton()); }

POINT Win32QuizWindow::OnSurface() { return PointOf(WindowPlaces::OnSurface()); }

WindowPixels Win32QuizWindow::Grab(const RECT& Area) const
{
    UpdateWindow(Window());
    // The button is a window of its own, so updating the form doesn't paint it.
    UpdateWindow(Button());
    return WindowPixels(Window(), Area);
}

COLORREF Win32QuizWindow::PixelAt(POINT At) const
{
    // Right and bottom are exclusive, so this area is exactly one pixel.
    return Grab({ At.x, At.y, At.x + 1, At.y + 1 }).At(At.x, At.y);
}

std::array<COLORREF, 4> Win32QuizWindow::StripColors() const
{
    // A single grab for all four strips, so their colours belong to the same moment.
    const WindowPixels shot = Grab({ 0, 0, 688, 446 });
    std::array<COLORREF, 4> colours {};
    for (int i = 1; i <= 4; ++i)
        colours[size_t(i - 1)]
            = shot.At(AnswerLabelLeft + AnswerLabelWidth - 3, AnswerLabelTop(i) + 3);
    return colours;
}

void Win32QuizWindow::Answer(int Index)
{
    // The strip comes first, because the button is disabled until an answer is chosen.
    Click(OnStrip(Index));
    Click(OnButton());
}
