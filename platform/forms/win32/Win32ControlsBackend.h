#pragma once

// The Win32 backend with the system's native controls and dialogs on top, for the programs that
// show them (the editor): platform_forms_win32_controls, which links comdlg32, comctl32, ole32
// and SHELL32.
// Implemented, beside all of Win32FormsBackend:
//  [x] text fields (EDIT), push and radio buttons and check boxes (BUTTON), lists (LISTBOX),
//      tables (comctl32's SysListView32): Win32NativePeers.h
//  [x] the menu bar, the form window's own menu, its shortcuts an accelerator table
//  [x] a hosted form's picture, a window of ours (Win32FormPicturePeer)
//  [x] the question box and the message box (MessageBoxW), the open, save and folder dialogs
//      (Win32Dialogs.cpp), each waiting in its own modal loop
// Started by StartToolkitWithControls (ProgramEntry.h), defined in Win32ControlsBackend.cpp.

#include "Win32Backend.h"

// Installs itself as the controls' backend (InstallControlsBackend) for its lifetime.
class Win32ControlsBackend final : public Win32FormsBackend, public IControlsBackend {
public:
    Win32ControlsBackend() { InstallControlsBackend(this); }
    ~Win32ControlsBackend() override { InstallControlsBackend(nullptr); }
    Win32ControlsBackend(const Win32ControlsBackend&) = delete;
    Win32ControlsBackend& operator=(const Win32ControlsBackend&) = delete;

    std::unique_ptr<IEditPeer> CreateEditPeer(TCustomEdit& Edit) override;
    std::unique_ptr<ICaptionPeer> CreateButtonPeer(TButton& Button) override;
    std::unique_ptr<ICheckPeer> CreateRadioButtonPeer(TRadioButton& Button) override;
    std::unique_ptr<ICheckPeer> CreateCheckBoxPeer(TCheckBox& Box) override;
    std::unique_ptr<IListPeer> CreateListBoxPeer(TListBox& List) override;
    std::unique_ptr<IListViewPeer> CreateListViewPeer(TListView& View) override;
    std::unique_ptr<IWindowPeer> CreateFormPicturePeer(TFormPicture& Picture) override;
    std::unique_ptr<IMenuPeer> CreateMainMenuPeer(TMainMenu& Menu) override;
    void AskQuestion(const TForm& Owner, const std::string& Title, const std::string& Message,
        std::function<void(TQuestionAnswer)> Answered) override;
    void ShowMessage(const TForm& Owner, const std::string& Title, const std::string& Message,
        TMessageKind Kind, std::function<void()> Done) override;
    void AskFileName(const TForm& Owner, const TFileDialog& Dialog,
        std::function<void(const std::string& Path)> Chosen) override;
    bool MenuChosen(HWND FormWindow, WORD Id) override;
    void ShowMenu(HWND FormWindow, const TMainMenu* Menu) override;

protected:
    // Each form's menu shortcuts (Win32MainMenuPeer), translated for its window.
    bool TranslateShortcut(MSG& Message) override;
};
