#pragma once

#include <string>

// What the editor needs of the system it runs on, each system's own (posix/, win32/).

// Starts the student program Program (UTF-8 path) on the packed quiz PackedBytes as a student
// meets it: as "test" in a new private folder that is its working folder and holds nothing
// else, and does not wait for it; the folder goes once the program ends. Raises ToolError, in the
// system's own words, when the folder, the file or the start fails; then no folder is left.
void StartStudentProgram(const std::string& Program, const std::string& PackedBytes);

// Removes the folders of earlier tries whose student program ended without its folder going
// (an editor or a system that stopped first); those still in use stay.
void RemoveLeftTryFolders();

// The student program beside the editor at EditorPath (both UTF-8), installed or built.
std::string StudentProgramBeside(const std::string& EditorPath);

// The recovery copy's place in the user's own state folder; empty when there is none.
std::string RecoveryCopyPath();
