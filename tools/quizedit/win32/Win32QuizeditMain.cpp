// quizedit.exe: the teachers' quiz editor on the Win32 backend; a quiz file given on the command
// line (a drop, "Open with") is opened.
#include "EditorProgram.h"
#include "EmbeddedCatalogue.h"
#include "ProgramEntry.h"
#include "WideText.h"

#include <string>
#include <vector>
#include <windows.h>

// After windows.h, which it needs.
#include <shellapi.h>

int main()
{
    StartEmbeddedCatalogue();
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(Utf8FromWide(wide[i]));
    LocalFree(wide);
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    const int argc = static_cast<int>(arguments.size());
    return StartToolkitWithControls(
        argc, pointers.data(), [argc, &pointers] { return EditorProgram(argc, pointers.data()); });
}
