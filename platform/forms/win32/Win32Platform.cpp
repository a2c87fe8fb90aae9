// Every seam the Win32 backend fills, in one place: the backend object and its start, the peers
// each control gets, the timers, the text measurer, the resources, the error box. The native
// controls and the system's dialogs are Win32ControlsBackend's, a library of their own.
#include "ProgramEntry.h"
#include "Win32Backend.h"

#include "Win32Api.h"
#include "Win32BitBtnPeer.h"
#include "Win32FormPeer.h"
#include "Win32Graphics.h"
#include "Win32ImagePeer.h"
#include "Win32LabelPeer.h"
#include "Win32Picture.h"

// The start of the toolkit (ProgramEntry.h), for the programs that show forms, labels, pictures
// and bit buttons only.
int StartToolkit(int, char*[], const std::function<int()>& Body)
{
    return RunWin32Toolkit([] { return std::make_unique<Win32FormsBackend>(); }, Body);
}

int RunWin32Toolkit(
    std::unique_ptr<Win32FormsBackend> (*MakeBackend)(), const std::function<int()>& Body)
{
    // Window and strips keep their pixel sizes on any screen; fonts in points follow its dpi.
    SetProcessDPIAware();
    const std::unique_ptr<Win32FormsBackend> backend = MakeBackend();
    InstallFormsBackend(backend.get());
    const int result = Body();
    InstallFormsBackend(nullptr);
    return result;
}

// The peers (Peers.h).
std::unique_ptr<IFormPeer> Win32FormsBackend::CreateFormPeer(TForm& Form)
{
    return std::make_unique<Win32FormPeer>(Form, m_Window);
}

std::unique_ptr<IControlPeer> Win32FormsBackend::CreateLabelPeer(TLabel& Label)
{
    return std::make_unique<Win32LabelPeer>(Label);
}

std::unique_ptr<IControlPeer> Win32FormsBackend::CreateImagePeer(TImage& Image)
{
    return std::make_unique<Win32ImagePeer>(Image);
}

std::unique_ptr<IWindowPeer> Win32FormsBackend::CreateBitBtnPeer(TBitBtn& Button)
{
    return std::make_unique<Win32BitBtnPeer>(Button);
}

// The timers: the toolkit's table over SetTimer on the application's window (Win32Backend.cpp).
std::unique_ptr<ITimer> Win32FormsBackend::CreateTimer(std::function<void()> OnTimeout)
{
    return m_Timers.CreateTimer(std::move(OnTimeout));
}

// GDI's measuring in a memory context (Win32Text.cpp).
ITextMeasurer& Win32FormsBackend::TextMeasurer() { return m_Measurer; }

// The exe's own resources, compiled from resources/win32/QuizResources.rc.
bool Win32FormsBackend::HasResource(const std::string& Name)
{
    const std::wstring name = WideFromUtf8(Name);
    HMODULE module = GetModuleHandleW(nullptr);
    return FindResourceW(module, name.c_str(), MAKEINTRESOURCEW(10)) != nullptr // RT_RCDATA
        || FindResourceW(module, name.c_str(), MAKEINTRESOURCEW(14)) != nullptr; // RT_GROUP_ICON
}

std::shared_ptr<const IBitmap> Win32FormsBackend::LoadBitmap(const std::string& Name)
{
    // Every picture is a PNG file, which the backend decodes itself (Win32Picture.cpp).
    HBITMAP handle = LoadPictureResource(WideFromUtf8(Name));
    if (handle == nullptr)
        return nullptr;
    return std::make_shared<Win32Bitmap>(handle);
}

// The icon (SetApplicationIcon), the program file's name, lower case, the screen, the error box
// and the event loop are the application window's: Win32Backend.cpp.
