// The program: the toolkit started, then the program body until the window is closed. A test
// whose results go to the teacher has a settings file beside it; without one the program is
// exactly the plain test, the name window and its native field not even started.
#include "ClassQuizProgram.h"
#include "ProgramEntry.h"
#include "QuizProgram.h"
#include "ResultsSettings.h"

#include <string>

int main(int argc, char* argv[])
{
    const ResultsSettings settings = ReadResultsSettings(std::string(ResultsSettingsName));
    if (!settings.On)
        return StartToolkit(argc, argv, QuizProgram);
    return StartToolkitWithFields(argc, argv, [&settings] { return ClassQuizProgram(settings); });
}
