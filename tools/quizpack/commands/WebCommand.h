#pragma once

#include "CommandLine.h"

#include <ostream>
#include <string>

// quizpack web: checks the quiz (a source or a packed quiz) as pack does, then writes one HTML
// page that holds the browser program and the packed quiz, whole, to -o or to NAME.html beside
// the quiz; a student opens it in any browser, offline. Refuses what pack refuses unless
// Line.Force, and raises ToolError when this quizpack was built without the browser program.
// One line to Output names the page and its questions.
void WebCommand(const CommandLine& Line, std::ostream& Output, std::ostream& Problems);

// Where web writes when no -o is given.
std::string DefaultWebOutput(const std::string& Quiz);

// The quiz page of Line's quiz, for the commands that write one: the quiz read and checked, its
// findings to Problems, refused as web refuses it (ToolError), Output not the quiz itself.
struct CheckedQuizPage {
    std::string Page;
    std::string Packed; // the packed quiz the page carries
    int Questions = 0;
};
CheckedQuizPage QuizPageOf(
    const CommandLine& Line, const std::string& Output, std::ostream& Problems);
