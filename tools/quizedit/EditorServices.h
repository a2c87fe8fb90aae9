#pragma once

#include <functional>
#include <string>
#include <string_view>

// What the editor asks of the system it runs on.
struct EditorServices {
    // Starts the student program on a packed quiz in a private folder of its own; raises
    // ToolError when it cannot.
    std::function<void(const std::string& PackedBytes)> TryQuiz;
    // Where the recovery copy is kept; empty keeps none.
    std::string RecoveryPath;
    // The browser program's page, which carries a quiz for the browser; empty in a build
    // without one.
    std::string_view BrowserProgram;
};
