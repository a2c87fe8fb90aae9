// The native controls and dialogs asked of the backend, made by the controls' backend: in a file
// of their own, which only a program making one of them links.
#include "FormsBackend.h"

#include <stdexcept>

namespace {
IControlsBackend* Installed = nullptr;

IControlsBackend& Controls(const char* What)
{
    if (Installed == nullptr)
        RaiseControlMissing(What);
    return *Installed;
}
}

void RaiseControlMissing(const char* What)
{
    // From a char pointer: the std::string constructor would link a second copy of the standard
    // exceptions' string code into the student's exe.
    const std::string message = std::string("this backend has no ") + What;
    throw std::logic_error(message.c_str());
}

void InstallControlsBackend(IControlsBackend* Controls) { Installed = Controls; }

std::unique_ptr<IEditPeer> IFormsBackend::CreateEditPeer(TCustomEdit& Edit)
{
    return Controls("text field").CreateEditPeer(Edit);
}

std::unique_ptr<ICaptionPeer> IFormsBackend::CreateButtonPeer(TButton& Button)
{
    return Controls("push button").CreateButtonPeer(Button);
}

std::unique_ptr<ICheckPeer> IFormsBackend::CreateRadioButtonPeer(TRadioButton& Button)
{
    return Controls("radio button").CreateRadioButtonPeer(Button);
}

std::unique_ptr<ICheckPeer> IFormsBackend::CreateCheckBoxPeer(TCheckBox& Box)
{
    return Controls("check box").CreateCheckBoxPeer(Box);
}

std::unique_ptr<IListPeer> IFormsBackend::CreateListBoxPeer(TListBox& List)
{
    return Controls("list").CreateListBoxPeer(List);
}

std::unique_ptr<IListViewPeer> IFormsBackend::CreateListViewPeer(TListView& View)
{
    return Controls("table").CreateListViewPeer(View);
}

std::unique_ptr<IWindowPeer> IFormsBackend::CreateFormPicturePeer(TFormPicture& Picture)
{
    return Controls("form picture").CreateFormPicturePeer(Picture);
}

std::unique_ptr<IMenuPeer> IFormsBackend::CreateMainMenuPeer(TMainMenu& Menu)
{
    return Controls("menu bar").CreateMainMenuPeer(Menu);
}

void IFormsBackend::AskQuestion(const TForm& Owner, const std::string& Title,
    const std::string& Message, std::function<void(TQuestionAnswer)> Answered)
{
    Controls("question box").AskQuestion(Owner, Title, Message, std::move(Answered));
}

void IFormsBackend::ShowMessage(const TForm& Owner, const std::string& Title,
    const std::string& Message, TMessageKind Kind, std::function<void()> Done)
{
    Controls("message box").ShowMessage(Owner, Title, Message, Kind, std::move(Done));
}

void IFormsBackend::AskFileName(const TForm& Owner, const TFileDialog& Dialog,
    std::function<void(const std::string& Path)> Chosen)
{
    Controls("file dialog").AskFileName(Owner, Dialog, std::move(Chosen));
}
