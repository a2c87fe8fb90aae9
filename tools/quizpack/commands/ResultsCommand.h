#pragma once

#include "ClassResults.h"
#include "CommandLine.h"

#include <ostream>
#include <string>

// quizpack results: reads the attempt files of the folder Line.Input and writes the class's
// figures to Output; with -o, the export too (FILE.csv: the students' sheet; FILE.xlsx: both
// sheets), written whole or not at all. Raises ToolError when the folder, the quiz of --quiz or
// the export cannot be read or written, or -o names neither kind; nothing a file of the folder
// holds stops it.
void ResultsCommand(const CommandLine& Line, std::ostream& Output);

// The fingerprint of the quiz file at Path: a packed quiz's own bytes, or a source's as pack
// would write it. Raises ToolError when it cannot be read, UsageError when its kind cannot be
// told.
std::string FingerprintOfQuizFile(const std::string& Path);

// The export of Results at Path, written whole or not at all: for FILE.csv the students' sheet,
// for FILE.xlsx both sheets (the case of the extension is the user's). Raises ToolError when
// Path names neither kind or cannot be written.
void WriteResultsExport(const std::string& Path, const ClassResults& Results);
