#pragma once

#include <functional>

// Starts the backend's toolkit the way the program expects it, installs the backend, then runs
// Body and returns its result: fixed pixel geometry (no high-DPI scaling) and the classic unthemed
// look. Each backend defines it; the program's own start-up is the Body. The native controls and
// the system's dialogs are not there (their factories raise std::logic_error): the student's
// program links none of them.
int StartToolkit(int argc, char* argv[], const std::function<int()>& Body);

// The same with the backend's native controls and dialogs on top, for the programs that show
// them (the editor); defined by the backend's second library, platform_forms_controls, which
// those programs link besides.
int StartToolkitWithControls(int argc, char* argv[], const std::function<int()>& Body);

// The same with only the text field and the push button of the native controls on top, for a
// program that shows nothing else native (the student's name window); the other controls and the
// dialogs raise std::logic_error. Defined beside StartToolkitWithControls, in
// platform_forms_controls; a backend may start all of its controls for it.
int StartToolkitWithFields(int argc, char* argv[], const std::function<int()>& Body);
