#include "StudentScreens.h"

#include "ScreenPasses.h"

// The window drives itself in its handlers; nothing waits in a queue for it, and the editor's own
// window stays where it is.
WindowScreens TakeStudentScreens(const std::string& PackedBytes)
{
    return TakeScreenPasses(PackedBytes, {});
}
