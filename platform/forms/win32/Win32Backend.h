#pragma once

#include "FormsBackend.h"

#include "Win32Api.h"
#include "Win32Text.h"
#include <map>
#include <vector>

// The form toolkit on the plain Win32 API (USER32 and GDI32). It owns the application's window:
// never seen itself, it carries the application title and icon for the taskbar button, owns every
// form and the error boxes, and runs the timers. Its close (from the taskbar) is the main form's.
class Win32FormsBackend final : public IFormsBackend {
public:
    Win32FormsBackend();
    ~Win32FormsBackend() override;
    Win32FormsBackend(const Win32FormsBackend&) = delete;
    Win32FormsBackend& operator=(const Win32FormsBackend&) = delete;

    std::unique_ptr<IFormPeer> CreateFormPeer(TForm& Form) override;
    std::unique_ptr<IControlPeer> CreateLabelPeer(TLabel& Label) override;
    std::unique_ptr<IControlPeer> CreateImagePeer(TImage& Image) override;
    std::unique_ptr<IWindowPeer> CreateBitBtnPeer(TBitBtn& Button) override;
    std::unique_ptr<IEditPeer> CreateEditPeer(TCustomEdit& Edit) override;
    std::unique_ptr<ICaptionPeer> CreateButtonPeer(TButton& Button) override;
    std::unique_ptr<ICheckPeer> CreateRadioButtonPeer(TRadioButton& Button) override;
    std::unique_ptr<IListPeer> CreateListBoxPeer(TListBox& List) override;
    std::unique_ptr<IWindowPeer> CreateFormPicturePeer(TFormPicture& Picture) override;
    std::unique_ptr<IMenuPeer> CreateMainMenuPeer(TMainMenu& Menu) override;
    std::unique_ptr<ITimer> CreateTimer(std::function<void()> OnTimeout) override;
    ITextMeasurer& TextMeasurer() override { return m_Measurer; }
    int ScreenPixelsPerInch() override;
    TSize ScreenWorkArea() override;
    bool HasResource(const std::string& Name) override;
    std::shared_ptr<const IBitmap> LoadBitmap(const std::string& Name) override;
    void SetApplicationIcon(const std::string& Name) override;
    std::string ProgramFilePath() override;
    std::string LowerCase(const std::string& Text) override;
    void ShowErrorBox(const std::string& Title, const ProgramText& Message) override;
    // The system's boxes and dialogs, each waiting in its own modal loop (Win32Dialogs.cpp).
    void AskQuestion(const TForm& Owner, const std::string& Title, const std::string& Message,
        std::function<void(TQuestionAnswer)> Answered) override;
    void ShowMessage(const TForm& Owner, const std::string& Title, const std::string& Message,
        std::function<void()> Done) override;
    void AskFileName(const TForm& Owner, const TFileDialog& Dialog,
        std::function<void(const std::string& Path)> Chosen) override;
    // The loop translates each form's menu shortcuts (Win32MainMenuPeer) for its window.
    int RunEventLoop() override;
    void QuitEventLoop() override;

    // The window that owns the forms and carries the title on the taskbar.
    HWND ApplicationWindow() const { return m_Window; }
    HICON LargeIcon() const { return m_LargeIcon; }
    HICON SmallIcon() const { return m_SmallIcon; }
    // Shows the application's window (it has no size, only a taskbar button).
    void ShowApplicationWindow();

    // From the timers.
    UINT_PTR StartTimer(UINT_PTR Id, int64_t Milliseconds, std::function<void()>* OnTimeout);
    void StopTimer(UINT_PTR Id);

private:
    static LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM W, LPARAM L);
    void TimerFired(UINT_PTR Id);

    HWND m_Window = nullptr;
    HICON m_LargeIcon = nullptr;
    HICON m_SmallIcon = nullptr;
    Win32TextMeasurer m_Measurer;
    std::map<UINT_PTR, std::function<void()>*> m_Timers;
    UINT_PTR m_NextTimer = 1;
};

// The installed backend.
Win32FormsBackend& Win32Backend();
