#pragma once

#include "CommandLine.h"
#include "PreviewSide.h"

#include <ostream>

// quizpack preview: draws every screen of the plain or packed quiz through the test window itself
// (eight questions, the right answer marked beside its strip, and the three faces) and writes
// them, all or nothing, as one PDF when the output ends in ".pdf" (where the backend writes PDF)
// and as a folder of PNG pictures otherwise. The quiz may be plain, Aiken or packed. What check
// finds is written to Notes, and the preview is refused (ToolError) on any problem that pack
// refuses on: then no answer could be marked as the one the program counts. Side draws and writes
// (on Qt it needs a QApplication, offscreen for no display).
void PreviewCommand(
    const CommandLine& Line, std::ostream& Output, std::ostream& Notes, const PreviewSide& Side);
