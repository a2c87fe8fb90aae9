// The question box, the message box and the file dialogs: the system's own, modal for the form.
#include "TForm.h"
#include "WideText.h"
#include "Win32ControlsBackend.h"
#include "Win32FormPeer.h"

#include <algorithm>
#include <commdlg.h>
#include <shlobj.h>
#include <vector>

void Win32ControlsBackend::AskQuestion(const TForm& Owner, const std::string& Title,
    const std::string& Message, std::function<void(TQuestionAnswer)> Answered)
{
    const int answer = MessageBoxW(Win32WindowOf(Owner), WideFromUtf8(Message).c_str(),
        WideFromUtf8(Title).c_str(), MB_ICONQUESTION | MB_YESNOCANCEL);
    Answered(answer == IDYES ? TQuestionAnswer::Yes
            : answer == IDNO ? TQuestionAnswer::No
                             : TQuestionAnswer::Cancel);
}

void Win32ControlsBackend::ShowMessage(const TForm& Owner, const std::string& Title,
    const std::string& Message, TMessageKind Kind, std::function<void()> Done)
{
    // The icon flag also makes MessageBoxW play the system's sound for it.
    const UINT icon = Kind == TMessageKind::Error ? MB_ICONERROR : MB_ICONINFORMATION;
    MessageBoxW(Win32WindowOf(Owner), WideFromUtf8(Message).c_str(), WideFromUtf8(Title).c_str(),
        icon | MB_OK);
    if (Done)
        Done();
}

namespace {
// The folder dialog opens with the start folder chosen.
int CALLBACK SelectStartFolder(HWND Dialog, UINT Message, LPARAM, LPARAM Start)
{
    if (Message == BFFM_INITIALIZED && Start != 0)
        SendMessageW(Dialog, BFFM_SETSELECTIONW, TRUE, Start);
    return 0;
}

std::string ChooseFolder(HWND Owner, const TFileDialog& Dialog)
{
    const std::wstring title = WideFromUtf8(Dialog.Title);
    const std::wstring start = WideFromUtf8(Dialog.Start);
    BROWSEINFOW browse {};
    browse.hwndOwner = Owner;
    browse.lpszTitle = title.c_str();
    browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    if (!start.empty()) {
        browse.lpfn = SelectStartFolder;
        browse.lParam = reinterpret_cast<LPARAM>(start.c_str());
    }
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&browse);
    if (chosen == nullptr)
        return {};
    wchar_t path[MAX_PATH] {};
    const bool named = SHGetPathFromIDListW(chosen, path) != FALSE;
    CoTaskMemFree(chosen);
    return named ? Utf8FromWide(path) : std::string();
}

// "Name (*.a *.b)" lines as the dialog's filter: name, NUL, patterns separated by ";", NUL.
std::wstring FilterOf(const std::vector<std::string>& Filters)
{
    std::wstring filter;
    for (const std::string& line : Filters) {
        const std::wstring wide = WideFromUtf8(line);
        const size_t open = wide.rfind(L'(');
        const size_t close = wide.rfind(L')');
        std::wstring patterns = open != std::wstring::npos && close > open
            ? wide.substr(open + 1, close - open - 1)
            : L"*.*";
        for (wchar_t& c : patterns)
            if (c == L' ')
                c = L';';
        filter += wide + L'\0' + patterns + L'\0';
    }
    filter += std::wstring(L"*.*") + L'\0' + L"*.*" + L'\0';
    return filter;
}
}

void Win32ControlsBackend::AskFileName(const TForm& Owner, const TFileDialog& Dialog,
    std::function<void(const std::string& Path)> Chosen)
{
    HWND owner = Win32WindowOf(Owner);
    if (Dialog.What == TFileDialog::Kind::Folder) {
        Chosen(ChooseFolder(owner, Dialog));
        return;
    }
    std::vector<wchar_t> path(32768, L'\0');
    const std::wstring start = WideFromUtf8(Dialog.Start);
    const DWORD attributes
        = start.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(start.c_str());
    // A folder to start in is the dialog's first folder, not a file name to offer.
    const bool startFolder
        = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (!startFolder)
        start.copy(path.data(), std::min(start.size(), path.size() - 1));
    const std::wstring title = WideFromUtf8(Dialog.Title);
    const std::wstring filter = FilterOf(Dialog.Filters);
    const std::wstring extension = WideFromUtf8(Dialog.DefaultExtension());
    OPENFILENAMEW file {};
    file.lStructSize = sizeof file;
    file.hwndOwner = owner;
    file.lpstrFilter = filter.c_str();
    file.lpstrFile = path.data();
    file.nMaxFile = static_cast<DWORD>(path.size());
    file.lpstrTitle = title.c_str();
    file.lpstrInitialDir = startFolder ? start.c_str() : nullptr;
    file.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST;
    bool accepted = false;
    if (Dialog.What == TFileDialog::Kind::Save) {
        file.Flags |= OFN_OVERWRITEPROMPT;
        file.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
        accepted = GetSaveFileNameW(&file) != FALSE;
    } else {
        file.Flags |= OFN_FILEMUSTEXIST;
        accepted = GetOpenFileNameW(&file) != FALSE;
    }
    Chosen(accepted ? Utf8FromWide(path.data()) : std::string());
}
