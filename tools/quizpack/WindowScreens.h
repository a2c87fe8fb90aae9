#pragma once

#include "QuizConstants.h"

#include <QImage>
#include <array>
#include <cstdint>

// One question as the window shows it on arrival: nothing chosen, the button disabled, and the
// answer (1 to 4) the program scores as right.
struct QuestionScreen {
    QImage Picture;
    int32_t RightAnswer = 0;
};

// Every screen of a pass, each a picture of the window's client area.
struct WindowScreens {
    std::array<QuestionScreen, QuestionsPerQuiz> Questions;
    // The smiling, the straight and the sad face.
    std::array<QImage, 3> Results;
};

// Runs the test window itself on the quiz file "test" of the current folder, three passes (all
// right, five right, none right) driven through its own handlers, and takes its pictures; the
// only place where the tool drives the forms layer. Needs a QApplication; the window is shown on
// whatever platform that runs on. Raises ToolError with the window's own report when it reports
// an error (the file cannot be read).
WindowScreens CaptureWindowScreens();
