#include "FormsBackend.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {
IFormsBackend* Installed = nullptr;
}

std::string TFileDialog::DefaultExtension() const
{
    if (Filters.empty())
        return {};
    const std::string& line = Filters.front();
    const size_t dot = line.find("*.");
    if (dot == std::string::npos)
        return {};
    const size_t end = line.find_first_of(" ;)", dot);
    return line.substr(dot + 2, end == std::string::npos ? std::string::npos : end - dot - 2);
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
[[noreturn]] void Missing(const char* What)
{
    throw std::logic_error(std::string("this backend has no ") + What);
}
}

std::unique_ptr<IEditPeer> IFormsBackend::CreateEditPeer(TCustomEdit&) { Missing("text field"); }

std::unique_ptr<ICaptionPeer> IFormsBackend::CreateButtonPeer(TButton&) { Missing("push button"); }

std::unique_ptr<ICheckPeer> IFormsBackend::CreateRadioButtonPeer(TRadioButton&)
{
    Missing("radio button");
}

std::unique_ptr<IListPeer> IFormsBackend::CreateListBoxPeer(TListBox&) { Missing("list"); }

std::unique_ptr<IWindowPeer> IFormsBackend::CreateFormPicturePeer(TFormPicture&)
{
    Missing("form picture");
}

std::unique_ptr<IMenuPeer> IFormsBackend::CreateMainMenuPeer(TMainMenu&) { Missing("menu bar"); }

void IFormsBackend::AskQuestion(
    const TForm&, const std::string&, const std::string&, std::function<void(TQuestionAnswer)>)
{
    Missing("question box");
}

void IFormsBackend::ShowMessage(
    const TForm&, const std::string&, const std::string&, std::function<void()>)
{
    Missing("message box");
}

void IFormsBackend::AskFileName(
    const TForm&, const TFileDialog&, std::function<void(const std::string&)>)
{
    Missing("file dialog");
}
