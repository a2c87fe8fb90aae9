#pragma once

// The Qt backend with the native controls and the system's dialogs on top, for the programs that
// show them (the editor): platform_forms_qt_controls.
// Implemented, beside all of QtFormsBackend:
//  [x] text fields (QLineEdit, QPlainTextEdit), push and radio buttons, check boxes, lists
//      (QListWidget), tables (QTreeWidget)
//  [x] the menu bar (QMenuBar) with its shortcuts
//  [x] a hosted form's picture, a widget of ours (QtFormPicturePeer)
//  [x] the question box and the message box (QMessageBox), the open, save and folder dialogs
//      (QFileDialog, QtDialogs.cpp), each waiting in a modal loop of its own
// Started by StartToolkitWithControls (ProgramEntry.h), defined in QtControlsBackend.cpp.

#include "QtBackend.h"

// Installs itself as the controls' backend (InstallControlsBackend) for its lifetime.
class QtControlsBackend final : public QtFormsBackend, public IControlsBackend {
public:
    QtControlsBackend() { InstallControlsBackend(this); }
    ~QtControlsBackend() override { InstallControlsBackend(nullptr); }
    QtControlsBackend(const QtControlsBackend&) = delete;
    QtControlsBackend& operator=(const QtControlsBackend&) = delete;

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
