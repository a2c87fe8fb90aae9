#include "QuizProgram.h"

#include "TApplication.h"
#include "Unit1.h"

void CreateQuizWindow()
{
    Application->Initialize();
    Application->CreateForm(Form1);
}

int QuizProgram()
{
    TApplication application;
    CreateQuizWindow();
    return Application->Run();
}
