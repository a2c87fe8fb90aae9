#pragma once

#include "QuizDocument.h"

#include <string>
#include <string_view>

// Writes the page for a browser that quizpack web writes: Program (a web build's page) carrying
// Document's quiz, packed as the students' "test" holds it, to Path, whole or not at all. Gives
// whether it replaced a file that was there. Raises ToolError when Program has no place for a
// quiz, when Path is the document's own source, or when Path cannot be written; then nothing is
// written.
bool WriteQuizPage(const QuizDocument& Document, std::string_view Program, const std::string& Path);
