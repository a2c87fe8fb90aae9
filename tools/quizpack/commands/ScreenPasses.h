#pragma once

#include "ProgramText.h"
#include "WindowScreens.h"

#include <functional>
#include <memory>
#include <string>

class TForm1;

// One run of the test window that the preview's passes drive, made afresh for each pass: the
// program's own application object and window (quizpack), or the window hosted in a program
// that is running already (the editor).
class ScreenPass {
public:
    virtual ~ScreenPass() = default;
    virtual TForm1& Window() = 0;
    // Brings the window up to date with what its window system has queued for it.
    virtual void Settle() = 0;
    // The window's first error report, in the program's text; empty when it reported none.
    virtual ProgramText FirstReport() const = 0;
};

// The passes TakeWindowScreens takes, through the windows NewPass makes, one for each pass:
// every question answered right, then 5 right and none, each driven through the window's own
// handlers as a student clicks. Raises ToolError with the window's own report when it reports
// an error.
WindowScreens TakeScreenPasses(const std::function<std::unique_ptr<ScreenPass>()>& NewPass);
