// The program: one application object, one test window, the event loop until it is closed.
#include "ProgramEntry.h"
#include "TApplication.h"
#include "Unit1.h"

int main(int argc, char* argv[])
{
    return RunProgram(argc, argv, [] {
        Application->Initialize();
        Application->CreateForm(Form1);
        return Application->Run();
    });
}
