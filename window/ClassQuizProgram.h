#pragma once

#include "ResultsSettings.h"

#include <chrono>

// The program body when the test's results go to the teacher (Settings.On): the pending attempts
// of earlier passes moved into the folder off the window's thread; the name window; the test
// window exactly as without results, its pass recorded; at the face the attempt delivered off the
// window's thread and, when it did not reach the folder, one line under the face saying so. A
// window closed before the face delivers the pass so far as unfinished. Needs the toolkit with
// its native controls (the name's field).
int ClassQuizProgram(const ResultsSettings& Settings);

// How long a close waits in all for the deliveries still under way (a slow or hung share): then
// an attempt not yet delivered is kept on this computer instead, and the program ends.
constexpr std::chrono::milliseconds CloseWaitBound { 5000 };
