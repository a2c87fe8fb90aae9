#pragma once

// The program's own start-up once the toolkit runs, shared by the program and its GUI tests: the
// application object's initialisation and the test window made from its description, FormCreate
// included. Application must exist.
void CreateQuizWindow();

// The whole program body: the application object, the test window, then the message loop, which
// shows the window, until it is closed.
int QuizProgram();
