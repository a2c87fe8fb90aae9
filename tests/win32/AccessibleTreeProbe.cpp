// Prints the accessibility tree of a program's window as a screen reader reads it, for a person
// to try: accessible_tree_probe [TITLE [CLASS]], by default the quiz window "Тест"; a TITLE of "*"
// takes the first window of the class whatever its title.
#include "AccessibleTree.h"
#include "Win32TestText.h"

#include <cstdio>
#include <string>

int wmain(int argc, wchar_t** argv)
{
    const wchar_t* title = argc > 1 ? argv[1] : L"Тест";
    if (std::wstring(title) == L"*")
        title = nullptr;
    const wchar_t* windowClass = argc > 2 ? argv[2] : nullptr;
    HWND window = FindWindowW(windowClass, title);
    if (window == nullptr) {
        std::fputs("no such window\n", stderr);
        return 1;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::string tree = DescribeAccessibleTree(ReadAccessibleTree(window));
    std::fwrite(tree.data(), 1, tree.size(), stdout);
    CoUninitialize();
    return 0;
}
