#pragma once

#include <functional>

// Runs a callback into the program's code. An exception that leaves it goes to the application's
// error report, and the event loop goes on: no backend ever sees an exception.
void DispatchEvent(const std::function<void()>& Callback);
