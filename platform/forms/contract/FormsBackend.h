#pragma once

#include "Peers.h"
#include "TextLayout.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TBitBtn;
class TButton;
class TCheckBox;
class TCustomEdit;
class TForm;
class TFormPicture;
class TImage;
class TLabel;
class TListBox;
class TListView;
class TMainMenu;
class TRadioButton;

// The user's answer to a question box.
enum class TQuestionAnswer { Yes, No, Cancel };

// What a message box tells, which picks its icon and sound: news, or a failure or refusal.
enum class TMessageKind { Information, Error };

// What a file dialog asks for.
struct TFileDialog {
    enum class Kind { Open, Save, Folder };
    Kind What = Kind::Open;
    std::string Title; // UTF-8
    // The file or folder it starts at (UTF-8): an open or save dialog given an existing folder
    // starts in it and offers no name; empty for the system's choice.
    std::string Start;
    // What the open and save dialogs list, as "Name (*.a *.b)" lines (UTF-8); empty lists all.
    // A name typed into a save dialog without an extension gets the first line's first one.
    std::vector<std::string> Filters;

    // The first line's first extension ("txt" of "Name (*.txt *.text)"); empty when it has none.
    std::string DefaultExtension() const;
};

// What a window system gives the form toolkit: the peers of the controls, timers and a clock, text
// measuring, pictures by resource name, the program file's name, the error box and the event
// loop. One backend is built into the program (CMake's QUIZ_FORMS_BACKEND); its toolkit start
// installs it before any control is made, and it outlives every control. A backend implements
// this class and the peers of Peers.h (and IControlsBackend below, for the editor), and needs
// nothing else of the toolkit's but the controls' state it reads back; every rule the backends
// share (what to repaint, the paint order, the button's face, the frame, the hint's clock, the tab
// walk, when the program ends) is the toolkit's own.
class IFormsBackend {
public:
    virtual ~IFormsBackend() = default;

    // Each peer is made while its control is being made, with the control's defaults (visible,
    // enabled, no parent yet, an empty box); the settings follow as calls.
    virtual std::unique_ptr<IFormPeer> CreateFormPeer(TForm& Form) = 0;
    // Windowless: drawn by the form's peer.
    virtual std::unique_ptr<IControlPeer> CreateLabelPeer(TLabel& Label) = 0;
    virtual std::unique_ptr<IControlPeer> CreateImagePeer(TImage& Image) = 0;
    // A window of its own inside its owner's form window, drawn from ButtonFacePasses.
    virtual std::unique_ptr<IWindowPeer> CreateBitBtnPeer(TBitBtn& Button) = 0;

    virtual std::unique_ptr<ITimer> CreateTimer(std::function<void()> OnTimeout) = 0;
    // A monotonic clock in milliseconds; the standard library's steady clock unless a backend
    // has its own.
    virtual int64_t NowMilliseconds();
    // Text measured as the peers draw it; the neutral layout (labels, the button's face) is
    // computed from it alone.
    virtual ITextMeasurer& TextMeasurer() = 0;
    virtual int ScreenPixelsPerInch() = 0;
    // The room windows have on the screen (the desktop less the taskbar or panels), in pixels;
    // 0 × 0 when the backend cannot tell, which is taken as room enough.
    virtual TSize ScreenWorkArea();

    // Whether the program's resources hold a picture of this name (QuizResources.h).
    virtual bool HasResource(const std::string& Name) = 0;
    // The picture of that name; null when it cannot be read.
    virtual std::shared_ptr<const IBitmap> LoadBitmap(const std::string& Name) = 0;
    // The program's icon for its windows and its taskbar button; called once, before any form.
    virtual void SetApplicationIcon(const std::string& Name) = 0;

    // The program file's full path, in UTF-8.
    virtual std::string ProgramFilePath() = 0;
    // UTF-8 text in lower case by the system's rules.
    virtual std::string LowerCase(const std::string& Text) = 0;

    // A box with the stop icon and one OK button, modal for the whole program. Title in UTF-8,
    // Message the program's own text (Utf16FromProgramText). A backend that can wait returns
    // once the user has pressed OK; one that cannot may return at once, with the box still showing.
    // The toolkit relies on neither: it expects no answer, and the program goes on the same way
    // after it.
    virtual void ShowErrorBox(const std::string& Title, const ProgramText& Message) = 0;

    // The native controls and the system's dialogs, for the callers that ask the backend for
    // everything: made by the controls' backend installed beside this one (IControlsBackend,
    // below); without one each raises std::logic_error, naming what is missing. They are not the
    // backend object's own virtuals, so that a program that makes none (the student's) links
    // none of them.
    std::unique_ptr<IEditPeer> CreateEditPeer(TCustomEdit& Edit);
    std::unique_ptr<ICaptionPeer> CreateButtonPeer(TButton& Button);
    std::unique_ptr<ICheckPeer> CreateRadioButtonPeer(TRadioButton& Button);
    std::unique_ptr<ICheckPeer> CreateCheckBoxPeer(TCheckBox& Box);
    std::unique_ptr<IListPeer> CreateListBoxPeer(TListBox& List);
    std::unique_ptr<IListViewPeer> CreateListViewPeer(TListView& View);
    std::unique_ptr<IWindowPeer> CreateFormPicturePeer(TFormPicture& Picture);
    std::unique_ptr<IMenuPeer> CreateMainMenuPeer(TMainMenu& Menu);
    void AskQuestion(const TForm& Owner, const std::string& Title, const std::string& Message,
        std::function<void(TQuestionAnswer)> Answered);
    void ShowMessage(const TForm& Owner, const std::string& Title, const std::string& Message,
        TMessageKind Kind, std::function<void()> Done);
    void AskFileName(const TForm& Owner, const TFileDialog& Dialog,
        std::function<void(const std::string& Path)> Chosen);

    // Handles events until QuitEventLoop; returns its exit code.
    virtual int RunEventLoop() = 0;
    // Ends the event loop once the event being handled is done: the application's decision, its
    // main form closed. Comes from the loop's own handlers (a close request); outside
    // RunEventLoop a backend may ignore it.
    virtual void QuitEventLoop() = 0;
};

// What a backend gives beside IFormsBackend for the programs that show native controls (the
// editor): the controls, each the window system's own (undo, the clipboard, input methods and
// screen readers as everywhere), and the system's boxes and dialogs. Each desktop backend makes
// it in a library of its own (platform_forms_controls), started by StartToolkitWithControls
// (ProgramEntry.h), so that a program started by StartToolkit links none of it.
class IControlsBackend {
public:
    virtual ~IControlsBackend() = default;

    // Windows of their own inside their owner's form window, made as IFormsBackend's peers are.
    virtual std::unique_ptr<IEditPeer> CreateEditPeer(TCustomEdit& Edit) = 0;
    virtual std::unique_ptr<ICaptionPeer> CreateButtonPeer(TButton& Button) = 0;
    virtual std::unique_ptr<ICheckPeer> CreateRadioButtonPeer(TRadioButton& Button) = 0;
    virtual std::unique_ptr<ICheckPeer> CreateCheckBoxPeer(TCheckBox& Box) = 0;
    virtual std::unique_ptr<IListPeer> CreateListBoxPeer(TListBox& List) = 0;
    virtual std::unique_ptr<IListViewPeer> CreateListViewPeer(TListView& View) = 0;
    virtual std::unique_ptr<IWindowPeer> CreateFormPicturePeer(TFormPicture& Picture) = 0;
    // A menu bar belongs to no form window until a form is given it (IFormPeer::MenuChanged).
    virtual std::unique_ptr<IMenuPeer> CreateMainMenuPeer(TMainMenu& Menu) = 0;

    // A question box with Yes, No and Cancel over Owner's window, modal for it (Title and
    // Message in UTF-8). Answered gets the user's answer exactly once, from the event loop: a
    // backend that can wait calls it before returning, one that cannot calls it later; closing
    // the box is Cancel. The caller must not rely on either.
    virtual void AskQuestion(const TForm& Owner, const std::string& Title,
        const std::string& Message, std::function<void(TQuestionAnswer)> Answered)
        = 0;
    // A box with one OK button over Owner's window, modal for it (Title and Message in UTF-8),
    // with the system's icon and sound for Kind (information, or error); Done runs once it is
    // closed, as AskQuestion's Answered.
    virtual void ShowMessage(const TForm& Owner, const std::string& Title,
        const std::string& Message, TMessageKind Kind, std::function<void()> Done)
        = 0;
    // The system's file dialog over Owner's window, modal for it. Chosen gets the chosen path
    // (UTF-8) exactly once, as AskQuestion's Answered; an empty path when the user gave up. A
    // save dialog has asked before a file is replaced.
    virtual void AskFileName(const TForm& Owner, const TFileDialog& Dialog,
        std::function<void(const std::string& Path)> Chosen)
        = 0;
};

// The installed backend; the program stops with a message when there is none.
IFormsBackend& FormsBackend();
// Installs Backend (null removes it); the caller keeps it alive while it is installed.
void InstallFormsBackend(IFormsBackend* Backend);
// Installs the native controls and dialogs beside the backend, as InstallFormsBackend.
void InstallControlsBackend(IControlsBackend* Controls);
// Raises std::logic_error "this backend has no <What>": a control the program's backend does not
// make was asked of it.
[[noreturn]] void RaiseControlMissing(const char* What);
