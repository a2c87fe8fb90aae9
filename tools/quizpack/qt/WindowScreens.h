#pragma once

#include "PreviewPlan.h"

#include <QImage>
#include <string>

// One question as the window shows it on arrival: nothing chosen, the button disabled.
using QuestionScreen = QuestionScreenOf<QImage>;
// Every screen of a pass, each a picture of the window's client area.
using WindowScreens = WindowScreensOf<QImage>;

// Runs the test window itself on the packed quiz QuizBytes, read from memory, three passes (all
// right, five right, none right) driven through its own handlers, and takes its pictures; the
// only place where the tool drives the forms layer. Needs a QApplication; the window is shown on
// whatever platform that runs on. Raises ToolError with the window's own report when it reports
// an error (the file cannot be read).
WindowScreens CaptureWindowScreens(const std::string& QuizBytes);
