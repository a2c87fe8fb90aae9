// The program in a web page: it reads the quiz the page carries, the element "quiz-file" that
// quizpack web puts in place of the page's empty slot (QuizFileSlot.html). A page with the slot
// alone is the program started without "test"; a carried quiz of no bytes is an empty "test".
// At the result screen the program tells the page how the pass went (QuizPlatform.html), which
// reports it to a learning platform when it runs in one. The application's event loop runs on
// after main returns (the page calls the program for each event), so the backend keeps the
// application object until the loop ends.
#include "ProgramEntry.h"
#include "QuizConstants.h"
#include "QuizProgram.h"
#include "TApplication.h"
#include "Unit1.h"
#include "WebBackend.h"
#include "WebPage.h"

#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Each answer as three numbers: the question, the answer chosen, 1 when right.
// clang-format off
EM_JS(void, quiz_page_pass_ended, (const int32_t* Answers, int Count, int Right, const char* Grade,
    int Questions), {
    const answers = [];
    for (let i = 0; i < Count; ++i) {
        const at = (Answers >> 2) + 3 * i;
        answers.push({ question: HEAP32[at], chosen: HEAP32[at + 1], right: HEAP32[at + 2] !== 0 });
    }
    QuizPlatform.passEnded({ answers, right: Right, questions: Questions, grade: UTF8ToString(Grade) });
});
// clang-format on

namespace {
void TellThePage(const PassOutcome& Outcome)
{
    std::vector<int32_t> answers;
    for (const PassOutcome::Answer& answer : Outcome.Answers)
        answers.insert(answers.end(), { answer.Question, answer.Chosen, answer.Right ? 1 : 0 });
    const char* grade = Outcome.Grade == ResultGrade::Excellent ? "Excellent"
        : Outcome.Grade == ResultGrade::Good                    ? "Good"
                                                                : "Poor";
    quiz_page_pass_ended(answers.data(), static_cast<int>(Outcome.Answers.size()), Outcome.Right,
        grade, QuestionsPerQuiz);
}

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
        Form1->OnPassEnded = TellThePage;
        WebBackend().KeepWhileLoopRuns(application);
        return application->Run();
    });
}
