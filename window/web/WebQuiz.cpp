// The program in a web page: it reads the quiz the page carries, the element "quiz-file" that
// quizpack web puts in place of the page's empty slot (QuizFileSlot.html). A page with the slot
// alone is the program started without "test"; a carried quiz of no bytes is an empty "test".
// The application's event loop runs on after main returns (the page calls the program for each
// event), so the backend keeps the application object until the loop ends.
#include "ProgramEntry.h"
#include "QuizProgram.h"
#include "TApplication.h"
#include "WebBackend.h"
#include "WebPage.h"

#include <memory>
#include <string>
#include <utility>

namespace {
QuizFileSource CarriedQuiz()
{
    std::string quiz;
    if (WebPage::ElementBytes("quiz-file", quiz))
        return QuizFileSource::Bytes(std::move(quiz));
    return {};
}
}

int main(int argc, char* argv[])
{
    return StartToolkit(argc, argv, [] {
        auto application = std::make_shared<TApplication>();
        CreateQuizWindow(CarriedQuiz());
        WebBackend().KeepWhileLoopRuns(application);
        return application->Run();
    });
}
