#pragma once

#include "CommandLine.h"
#include "PreviewSide.h"

#include <ostream>
#include <string>

// What preview shows the window: the packed bytes of Line.Input, after every check pack makes,
// whose findings go to Notes. Raises ToolError on any problem that pack refuses on: then no
// answer could be marked as the one the program counts.
std::string PreviewQuizBytes(const CommandLine& Line, std::ostream& Notes);

// Where preview writes when no -o is given, beside the quiz: Side's document named
// "NAME-preview".
std::string DefaultPreviewOutput(const std::string& Quiz, const PreviewSide& Side);

// Whether Path names a PDF (ends in ".pdf", in any case).
bool IsPdfPath(const std::string& Path);

// The last part of Path, the quiz's name on each page.
std::string PreviewQuizName(const std::string& Path);
