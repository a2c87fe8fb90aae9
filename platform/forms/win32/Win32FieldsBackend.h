#pragma once

// The Win32 backend with only the text field and the push button of the native controls on top,
// for a program that shows a small form of them and nothing else native (the student's name
// window): USER32's EDIT and BUTTON alone, so that the program imports none of the DLLs of the
// other controls and the dialogs (comctl32, comdlg32, ole32, SHELL32), which every start would
// load. The rest raise std::logic_error. Started by StartToolkitWithFields (ProgramEntry.h).

#include "Win32Backend.h"

// Installs itself as the controls' backend (InstallControlsBackend) for its lifetime.
class Win32FieldsBackend final : public Win32FormsBackend, public IControlsBackend {
public:
    Win32FieldsBackend() { InstallControlsBackend(this); }
    ~Win32FieldsBackend() override { InstallControlsBackend(nullptr); }
    Win32FieldsBackend(const Win32FieldsBackend&) = delete;
    Win32FieldsBackend& operator=(const Win32FieldsBackend&) = delete;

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
};
