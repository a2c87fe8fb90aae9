#pragma once

#include "PassOutcome.h"
#include "QuizState.h"
#include "TBitBtn.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The test window: the question, four answer strips made at run time, the next/finish button,
// the three result pictures and the credit line. It shows what the quiz state gives it and passes
// the student's actions on; it checks nothing itself and catches nothing: an input/output error of
// the quiz reaches the application's error report and the window stays as the failing step left it.
class TForm1 : public TForm {
public:
    // The window reads its quiz from Source when it is created: "test" in the current folder
    // unless told otherwise.
    explicit TForm1(QuizFileSource Source = {});
    // The program's reference to the window no longer names it once it is gone.
    ~TForm1() override;

    TLabel* Label1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TImage* Image3 = nullptr;
    TLabel* Label2 = nullptr;

    void FormCreate(TObject* Sender);
    void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void BitBtn1Click(TObject* Sender);

    void ShowQuestion(const QuizQuestion& Question, bool IsLastQuestion);
    void LoadNextQuestion();
    void CreateAnswerLabels();
    void ShowAnswers(const QuizQuestion& Question);
    void ClearHover();
    void AnswerLabelMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void AnswerLabelClick(TObject* Sender);
    // A digit 1 to 4 or an arrow chooses a strip as a click on it does; true when it chose one.
    bool AnswerKeyDown(TObject* Sender, TKey Key);
    void ShowResultScreen();

    // Answer strip Index (1 to 4); null once the result screen has destroyed it.
    TLabel* AnswerLabel(int32_t Index) const
    {
        return AnswerLabels.at(static_cast<size_t>(Index - 1));
    }
    const QuizState& State() const { return Quiz; }

    // The hover: in effect or not, and the strip it started on (1 to 4, 0 once it has ended).
    // Each window has its own, so that two windows in one process do not share one.
    bool HoverActive = false;
    int32_t HoveredAnswer = 0;

    // Called after each confirmation, with the question's record, when set; a question confirmed
    // again after a failed read comes again and replaces its record.
    std::function<void(const PassOutcome::Answer&)> OnAnswerConfirmed;
    // Called once the result screen shows, with how the pass went, when set.
    std::function<void(const PassOutcome&)> OnPassEnded;

    const FormDescription& StoredDescription() const override;

protected:
    void BindComponent(const std::string& Name, TControl& Control) override;
    TNotifyEvent NotifyHandler(const std::string& Name) override;
    TMouseMoveEvent MouseMoveHandler(const std::string& Name) override;

private:
    std::array<TLabel*, AnswersPerQuestion> AnswerLabels {};
    QuizState Quiz;
    // The confirmed answers, for OnPassEnded.
    std::vector<PassOutcome::Answer> m_Confirmed;
};

// The program's one test window, set by its start-up as soon as it exists, before its description
// is loaded. The window itself never reads it, so a window made elsewhere (StudentWindowHost) is
// as whole as this one.
extern TForm1* Form1;
