// Starts a program as Explorer starts one double-clicked or with files dropped on it, and prints
// the message box it shows, in UTF-8: "caption: ...", "text:" and the box's text, then, once its
// OK button is pressed, "exit N" for the program's exit code. For a person to see what a drop
// onto quizpack.exe shows: explorer_start_probe.exe quizpack.exe C:\lessons\geo.txt
#include "ExplorerStart.h"

#include <cstdio>

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2) {
        std::fputs("usage: explorer_start_probe PROGRAM [FILE...]\n", stderr);
        return 2;
    }
    const BoxRun run
        = StartAsExplorerDoes(argv[1], std::vector<std::wstring>(argv + 2, argv + argc));
    if (!run.Started) {
        std::fputs("explorer_start_probe: the program did not start\n", stderr);
        return 1;
    }
    if (run.BoxShown)
        std::printf("caption: %s\ntext:\n%s\n", run.Caption.c_str(), run.Text.c_str());
    else
        std::puts("no message box");
    if (run.ConsoleKept)
        std::puts("its console window was still on the screen");
    std::printf("exit %lu\n", run.ExitCode);
    return 0;
}
