/*
 * Supplies native peers for text fields and push buttons and turns down every other control and
 * dialog through RaiseControlMissing, naming the kind asked for. StartToolkitWithFields gives
 * RunWin32Toolkit a factory for this backend, and the two working peers are the same classes the
 * backend with all controls uses.
 */
#include "Win32FieldsBackend.h"

#include "ProgramEntry.h"
#include "Win32NativePeers.h"

#include <string>

int StartToolkitWithFields(int, char*[], const std::function<int()>& Body)
{
    // RunWin32Toolkit calls the factory when it wants the backend; the command line is not used.
    return RunWin32Toolkit(
        []() -> std::unique_ptr<Win32FormsBackend> {
            return std::make_unique<Win32FieldsBackend>();
        },
        Body);
}

std::unique_ptr<IEditPeer> Win32FieldsBackend::CreateEditPeer(TCustomEdit& Edit)
{
    return std::make_unique<Win32EditPeer>(Edit);
}

std::unique_ptr<ICaptionPeer> Win32FieldsBackend::CreateButtonPeer(TButton& Button)
{
    return std::make_unique<Win32ButtonPeer>(Button);
}

std::unique_ptr<ICheckPeer> Win32FieldsBackend::CreateRadioButtonPeer(TRadioButton&)
{
    // RaiseControlMissing throws, so no return follows it, here or in the methods below.
    RaiseControlMissing("radio button");
}

std::unique_ptr<ICheckPeer> Win32FieldsBackend::CreateCheckBoxPeer(TCheckBox&)
{
    RaiseControlMissing("check box");
}

std::unique_ptr<IListPeer> Win32FieldsBackend::CreateListBoxPeer(TListBox&)
{
    RaiseControlMissing("list");
}

std::unique_ptr<IListViewPeer> Win32FieldsBackend::CreateListViewPeer(TListView&)
{
    RaiseControlMissing("table");
}

std::unique_ptr<IWindowPeer> Win32FieldsBackend::CreateFormPicturePeer(TFormPicture&)
{
    RaiseControlMissing("form picture");
}

std::unique_ptr<IMenuPeer> Win32FieldsBackend::CreateMainMenuPeer(TMainMenu&)
{
    RaiseControlMissing("menu bar");
}

void Win32FieldsBackend::AskQuestion(
    const TForm&, const std::string&, const std::string&, std::function<void(TQuestionAnswer)>)
{
    // Answered is not called: the exception is all the caller gets.
    RaiseControlMissing("question box");
}

void Win32FieldsBackend::ShowMessage(
    const TForm&, const std::string&, const std::string&, TMessageKind, std::function<void()>)
{
    RaiseControlMissing("message box");
}

void Win32FieldsBackend::AskFileName(
    const TForm&, const TFileDialog&, std::function<void(const std::string&)>)
{
    RaiseControlMissing("file dialog");
}
