#pragma once

#include "FormsBackend.h"
#include "Graphics.h"
#include "PreviewPlan.h"
#include "QuizConstants.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One question as the window shows it on arrival: nothing chosen, the button disabled.
struct QuestionScreen {
    // The window's client area as the backend paints it.
    TPixelBuffer Picture;
    // The answer (1 to 4) the program scores as right.
    int32_t RightAnswer = 0;
};

// Every screen of a pass, each a picture of the window's client area.
struct WindowScreens {
    std::array<QuestionScreen, QuestionsPerQuiz> Questions;
    // The smiling, the straight and the sad face.
    std::array<TPixelBuffer, 3> Results;
};

// A page of PlanPreviewPages with the window's picture it shows.
struct ScreenPage {
    PreviewPagePlan Plan;
    const TPixelBuffer& Window;
};

// Every page of the preview in order, the right answers marked, each headed with QuizName.
std::vector<ScreenPage> PlanScreenPages(const WindowScreens& Screens, const std::string& QuizName);

// What the passes need of a window system beyond the forms layer, whose IFormPeer::Render takes
// the pictures.
struct PreviewWindowSystem {
    // Delivers what the window system has queued for the window, so that it is up to date; none
    // in a program whose own event loop runs it.
    std::function<void()> PumpEvents;
    // Shown and active as the program's message loop leaves it (Qt's palette follows both), or
    // painted hidden (Win32 paints the client area into a memory bitmap as it does on screen).
    bool ShowsWindow = false;
};

// The passes a preview takes through the test window itself on the packed quiz QuizBytes, read
// from memory, on Backend: one answering every question right, which shows each question as the
// student first sees it and ends on the smiling face, then one with 5 right and one with none
// for the other two faces, each driven through the window's own handlers as a student clicks.
// Raises ToolError with the window's own report when it reports an error.
WindowScreens TakeWindowScreens(
    const std::string& QuizBytes, IFormsBackend& Backend, const PreviewWindowSystem& System);

// TakeWindowScreens on this build's backend, given to the commands in PreviewSide. Implemented once
// per backend: qt/QtWindowScreens.cpp, win32/Win32WindowScreens.cpp.
WindowScreens CaptureWindowScreens(const std::string& QuizBytes);
