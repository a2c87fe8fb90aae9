// The program in a web page: it reads the quiz the page carries; a page that carries none is the
// program started without "test".
#include "ProgramEntry.h"
#include "QuizProgram.h"
#include "WebPage.h"

#include <string>
#include <utility>

int main(int argc, char* argv[])
{
    return StartToolkit(argc, argv, [] {
        std::string quiz;
        if (WebPage::CarriedQuiz(quiz))
            return QuizProgramReading(QuizFileSource::Bytes(std::move(quiz)));
        return QuizProgram();
    });
}
