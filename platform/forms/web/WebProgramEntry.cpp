#include "ProgramEntry.h"
#include "WebBackend.h"

// The backend stays installed as long as the page: the page calls the program after Body has
// returned, its event loop running on.
int StartToolkit(int, char*[], const std::function<int()>& Body)
{
    static WebFormsBackend backend;
    InstallFormsBackend(&backend);
    return Body();
}
