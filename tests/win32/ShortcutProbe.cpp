// Prints what a shortcut (.lnk) starts and in which folder, read through the system's own shell
// link object, for the installer check: "target: PATH" and "folder: PATH", in UTF-8.
#include "Win32TestText.h"

#include <cstdio>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fputs("usage: shortcut_probe FILE.lnk\n", stderr);
        return 2;
    }
    CoInitialize(nullptr);
    IShellLinkW* link = nullptr;
    IPersistFile* file = nullptr;
    wchar_t target[MAX_PATH] = {};
    wchar_t folder[MAX_PATH] = {};
    const bool read = SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                          IID_IShellLinkW, reinterpret_cast<void**>(&link)))
        && SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))
        && SUCCEEDED(file->Load(argv[1], STGM_READ))
        && SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, 0))
        && SUCCEEDED(link->GetWorkingDirectory(folder, MAX_PATH));
    if (file != nullptr)
        file->Release();
    if (link != nullptr)
        link->Release();
    CoUninitialize();
    if (!read) {
        std::fputs("shortcut_probe: cannot read the shortcut\n", stderr);
        return 1;
    }
    std::printf("target: %s\nfolder: %s\n", Utf8(target).c_str(), Utf8(folder).c_str());
    return 0;
}
