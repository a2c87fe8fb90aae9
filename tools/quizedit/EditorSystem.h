#pragma once

#include <string>

// What the editor needs of the system it runs on, each system's own (posix/, win32/).

// Starts the student program Program (UTF-8 path) on the packed quiz PackedBytes as a student
// meets it: as "test" in a new private folder that is its working folder, and does not wait for
// it. Raises ToolError when the folder, the file or the start fails.
void StartStudentProgram(const std::string& Program, const std::string& PackedBytes);

// The student program beside the editor at EditorPath (both UTF-8), installed or built.
std::string StudentProgramBeside(const std::string& EditorPath);

// The recovery copy's place in the user's own state folder; empty when there is none.
std::string RecoveryCopyPath();
