#include "Unit1.h"

#include "AnswerLabels.h"
#include "Exception.h"
#include "Form1Description.h"

#include <string>
#include <utility>

TForm1* Form1 = nullptr;

namespace {
constexpr const char* FinishCaption
    = "\xC7\xE0\xEA\xEE\xED\xF7\xE8\xF2\xFC \xF2\xE5\xF1\xF2"; // Закончить тест

int32_t TagOf(TObject* Sender)
{
    return static_cast<int32_t>(dynamic_cast<TComponent&>(*Sender).Tag());
}
}

TForm1::TForm1(QuizFileSource Source)
    : Quiz(std::move(Source))
{
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

const FormDescription& TForm1::StoredDescription() const { return Form1Description(); }

void TForm1::BindComponent(const std::string& Name, TControl& Control)
{
    if (Name == "Label1")
        Label1 = dynamic_cast<TLabel*>(&Control);
    else if (Name == "BitBtn1")
        BitBtn1 = dynamic_cast<TBitBtn*>(&Control);
    else if (Name == "Image1")
        Image1 = dynamic_cast<TImage*>(&Control);
    else if (Name == "Image2")
        Image2 = dynamic_cast<TImage*>(&Control);
    else if (Name == "Image3")
        Image3 = dynamic_cast<TImage*>(&Control);
    else if (Name == "Label2")
        Label2 = dynamic_cast<TLabel*>(&Control);
    else
        throw Exception("Field " + Name + " not found");
}

TNotifyEvent TForm1::NotifyHandler(const std::string& Name)
{
    if (Name == "FormCreate")
        return [this](TObject* Sender) { FormCreate(Sender); };
    if (Name == "BitBtn1Click")
        return [this](TObject* Sender) { BitBtn1Click(Sender); };
    return TForm::NotifyHandler(Name);
}

TMouseMoveEvent TForm1::MouseMoveHandler(const std::string& Name)
{
    if (Name == "FormMouseMove")
        return [this](TObject* Sender, TShiftState Shift, int X, int Y) {
            FormMouseMove(Sender, Shift, X, Y);
        };
    return TForm::MouseMoveHandler(Name);
}

void TForm1::FormCreate(TObject*)
{
    CreateAnswerLabels();
    const LoadedQuestion first = Quiz.StartQuiz();
    ShowQuestion(first.Question, first.IsLast);
}

void TForm1::ShowQuestion(const QuizQuestion& Question, bool IsLastQuestion)
{
    // The engine's text is the program's own 8-bit text; it becomes one at the window.
    Label1->SetCaption(ProgramText(Question.Text));
    ShowAnswers(Question);
    BitBtn1->SetEnabled(false);
    if (IsLastQuestion) {
        BitBtn1->SetCaption(ProgramText(FinishCaption));
        BitBtn1->SetGlyph({});
        BitBtn1->Font().SetStyle(fsBold);
    }
    ClearHover();
}

void TForm1::LoadNextQuestion()
{
    const LoadedQuestion next = Quiz.NextQuestion();
    ShowQuestion(next.Question, next.IsLast);
}

void TForm1::BitBtn1Click(TObject*)
{
    const bool last = Quiz.ConfirmAnswer();
    // A question confirmed again after a failed read replaces its record, as it does its score.
    if (!m_Confirmed.empty() && m_Confirmed.back().Question == Quiz.QuestionNumber())
        m_Confirmed.pop_back();
    m_Confirmed.push_back({ Quiz.QuestionNumber(), Quiz.SelectedAnswer(), Quiz.ScoredRight() });
    if (OnAnswerConfirmed)
        OnAnswerConfirmed(m_Confirmed.back());
    if (last)
        ShowResultScreen();
    else
        LoadNextQuestion();
}

void TForm1::CreateAnswerLabels()
{
    for (int32_t i = 1; i <= AnswersPerQuestion; ++i) {
        auto* label = new TLabel(this);
        AnswerLabels.at(static_cast<size_t>(i - 1)) = label;
        SetParent(*label, *this);
        label->SetLeft(AnswerLabelLeft);
        label->SetTop(AnswerLabelTop(i));
        label->SetWidth(AnswerLabelWidth);
        label->SetHeight(AnswerLabelHeight);
        label->SetAutoSize(false);
        label->Font().SetName(AnswerLabelFontName);
        label->Font().SetSize(AnswerLabelFontSize);
        label->SetCaption(ProgramText(std::to_string(i)));
        label->SetTag(i);
        label->OnMouseMove = [this](TObject* Sender, TShiftState Shift, int X, int Y) {
            AnswerLabelMouseMove(Sender, Shift, X, Y);
        };
        label->OnClick = [this](TObject* Sender) { AnswerLabelClick(Sender); };
        label->SetColor(clSkyBlue);
        label->SetLayout(tlCenter);
    }
}

void TForm1::ShowAnswers(const QuizQuestion& Question)
{
    for (int32_t i = 1; i <= AnswersPerQuestion; ++i) {
        AnswerLabel(i)->SetColor(clSkyBlue);
        AnswerLabel(i)->SetCaption(ProgramText(AnswerCaptionPrefix + Question.Answer(i)));
    }
}

void TForm1::ClearHover()
{
    HoverActive = false;
    HoveredAnswer = 0;
}

void TForm1::AnswerLabelMouseMove(TObject* Sender, TShiftState, int, int)
{
    const int32_t i = TagOf(Sender);
    if (HoverActive)
        return;
    if (i != Quiz.SelectedAnswer())
        AnswerLabel(i)->SetColor(clMoneyGreen);
    HoveredAnswer = i;
    HoverActive = true;
}

void TForm1::FormMouseMove(TObject*, TShiftState, int, int)
{
    if (!HoverActive)
        return;
    if (HoveredAnswer != Quiz.SelectedAnswer())
        AnswerLabel(HoveredAnswer)->SetColor(clSkyBlue);
    HoverActive = false;
    HoveredAnswer = 0;
}

void TForm1::AnswerLabelClick(TObject* Sender)
{
    const int32_t i = TagOf(Sender);
    if (Quiz.SelectedAnswer() != 0)
        AnswerLabel(Quiz.SelectedAnswer())->SetColor(clSkyBlue);
    AnswerLabel(i)->SetColor(clYellow);
    Quiz.SelectAnswer(i);
    BitBtn1->SetEnabled(true);
}

void TForm1::ShowResultScreen()
{
    BitBtn1->SetVisible(false);
    Label1->SetVisible(false);
    for (TLabel*& label : AnswerLabels) {
        delete label;
        label = nullptr;
    }
    // A hover still in effect names a strip that is gone; no later movement may reach for it.
    ClearHover();
    switch (Quiz.FinalGrade()) {
    case ResultGrade::Good:
        Image2->SetVisible(true);
        break;
    case ResultGrade::Excellent:
        Image1->SetVisible(true);
        break;
    case ResultGrade::Poor:
        Image3->SetVisible(true);
        break;
    }
    if (OnPassEnded)
        OnPassEnded({ m_Confirmed, Quiz.CorrectCount(), Quiz.FinalGrade() });
}
