#include "QuizProgram.h"

#include "TApplication.h"
#include "Unit1.h"

#include <utility>

void CreateQuizWindow(QuizFileSource Source)
{
    Application->Initialize();
    Application->CreateForm(Form1, std::move(Source));
}

int QuizProgram() { return QuizProgramReading({}); }

int QuizProgramReading(QuizFileSource Source)
{
    TApplication application;
    CreateQuizWindow(std::move(Source));
    return Application->Run();
}
