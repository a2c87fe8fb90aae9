#include "ProgramEntry.h"
#include "Win32Backend.h"

#include "Win32Api.h"

int StartToolkit(int, char*[], const std::function<int()>& Body)
{
    // Window and strips keep their pixel sizes on any screen; fonts in points follow its dpi.
    SetProcessDPIAware();
    Win32FormsBackend backend;
    InstallFormsBackend(&backend);
    const int result = Body();
    InstallFormsBackend(nullptr);
    return result;
}
