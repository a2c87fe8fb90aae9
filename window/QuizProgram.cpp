#include "QuizProgram.h"

#include "TApplication.h"
#include "Unit1.h"

#include <utility>

void CreateQuizWindow(QuizFileSource Source)
{
    Application->Initialize();
    Application->CreateForm(Form1, std::move(Source));
}

int QuizProgram()
{
    TApplication application;
    CreateQuizWindow();
    return Application->Run();
}
