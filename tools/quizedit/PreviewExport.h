#pragma once

#include "FormsBackend.h"
#include "WindowScreens.h"

#include <string>

// How this build writes the preview the editor exports, as quizpack preview writes it: one PDF
// on Qt, a folder of PNG pictures on Windows. Each backend's own: qt/QtPreviewExport.cpp,
// win32/Win32PreviewExport.cpp.

// The dialog that asks where, for the quiz in QuizFile (UTF-8; empty for a quiz never saved),
// starting beside it: a save dialog for "NAME-preview.pdf", or the folder to hold "NAME-preview".
TFileDialog PreviewExportDialog(const std::string& QuizFile);

// Writes the pages of Screens, headed with QuizName, all or none, where the teacher chose in that
// dialog (Chosen, not empty), and gives the message that says what was written where. Raises
// ToolError naming what could not be written.
std::string WritePreviewExport(const std::string& Chosen, const std::string& QuizFile,
    const WindowScreens& Screens, const std::string& QuizName);
