#pragma once

#include "QuizFileSource.h"

// The program's own start-up once the toolkit runs, shared by the program, its GUI tests and the
// preview: the application object's initialisation and the test window made from its
// description, FormCreate included, reading its quiz from Source. Application must exist.
void CreateQuizWindow(QuizFileSource Source = {});

// The whole program body: the application object, the test window, then the message loop, which
// shows the window, until it is closed.
int QuizProgram();
// The same, the window reading its quiz from Source.
int QuizProgramReading(QuizFileSource Source);
