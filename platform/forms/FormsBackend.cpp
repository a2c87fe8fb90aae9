#include "FormsBackend.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {
IFormsBackend* Installed = nullptr;
}

IFormsBackend& FormsBackend()
{
    if (Installed == nullptr) {
        std::fputs("the form toolkit is used before its backend was started\n", stderr);
        std::abort();
    }
    return *Installed;
}

void InstallFormsBackend(IFormsBackend* Backend) { Installed = Backend; }

int64_t IFormsBackend::NowMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

TSize IFormsBackend::ScreenWorkArea() { return {}; }

namespace {
// A plain message: every backend's vtable holds these, the student's exe too.
[[noreturn]] void Missing(const char* Message) { throw std::logic_error(Message); }
}

std::unique_ptr<IEditPeer> IFormsBackend::CreateEditPeer(TCustomEdit&)
{
    Missing("this backend has no text field");
}

std::unique_ptr<ICaptionPeer> IFormsBackend::CreateButtonPeer(TButton&)
{
    Missing("this backend has no push button");
}

std::unique_ptr<ICheckPeer> IFormsBackend::CreateRadioButtonPeer(TRadioButton&)
{
    Missing("this backend has no radio button");
}

std::unique_ptr<IListPeer> IFormsBackend::CreateListBoxPeer(TListBox&)
{
    Missing("this backend has no list");
}

std::unique_ptr<IWindowPeer> IFormsBackend::CreateFormPicturePeer(TFormPicture&)
{
    Missing("this backend has no form picture");
}

std::unique_ptr<IMenuPeer> IFormsBackend::CreateMainMenuPeer(TMainMenu&)
{
    Missing("this backend has no menu bar");
}

void IFormsBackend::AskQuestion(
    const TForm&, const std::string&, const std::string&, std::function<void(TQuestionAnswer)>)
{
    Missing("this backend has no question box");
}

void IFormsBackend::ShowMessage(
    const TForm&, const std::string&, const std::string&, std::function<void()>)
{
    Missing("this backend has no message box");
}

void IFormsBackend::AskFileName(
    const TForm&, const TFileDialog&, std::function<void(const std::string&)>)
{
    Missing("this backend has no file dialog");
}
