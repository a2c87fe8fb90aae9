#pragma once

#include "CommandLine.h"

#include <functional>
#include <ostream>
#include <string>

// What a quiz file dropped on the tool does, on every system: it is checked as pack checks it
// and, when nothing stops it, packed to "test" beside it and its preview written beside it, and
// what happened is told in words for a message box.

// How much of the work was done.
enum class DropOutcome {
    Written, // "test" and the preview
    PartlyWritten, // "test", but the preview failed
    NothingWritten, // a problem of the quiz, or a file that could not be read or written
};

struct DropReport {
    DropOutcome Outcome = DropOutcome::NothingWritten;
    std::string Text; // lines, the last without its line end
};

// A system's preview command: writes the preview of Line.Input where Line says, and one line on
// Output that says where; raises ToolError when it cannot.
using PreviewWriter
    = std::function<void(const CommandLine& Line, std::ostream& Output, std::ostream& Notes)>;

// Checks the quiz at Path and, when no problem stops pack, writes "test" beside it and the preview
// that WritePreview writes by default. The report names what was written where (and a "test" it
// replaced), or, when nothing was, every problem found in check's words. Raises nothing.
DropReport DropQuizFile(const std::string& Path, const PreviewWriter& WritePreview);

// The exit status that goes with an outcome: 0 when everything was written, 1 otherwise.
int DropExitStatus(DropOutcome Outcome);
