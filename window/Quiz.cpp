// The program: the toolkit started, then the program body until the window is closed.
#include "ProgramEntry.h"
#include "QuizProgram.h"

int main(int argc, char* argv[]) { return StartToolkit(argc, argv, QuizProgram); }
