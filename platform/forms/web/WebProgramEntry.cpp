#include "ProgramEntry.h"
#include "WebBackend.h"

int StartToolkit(int, char*[], const std::function<int()>& Body)
{
    WebFormsBackend backend;
    InstallFormsBackend(&backend);
    const int result = Body();
    InstallFormsBackend(nullptr);
    return result;
}
