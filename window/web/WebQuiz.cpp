// The program in a web page: it reads the quiz the page carries in its quiz slot
// (QuizFileSlot.html, which quizpack web fills); a page that carries none is the program started
// without "test". The application's event loop runs on after main returns (the
// page calls the program for each event), so the backend keeps the application object until the
// loop ends.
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
