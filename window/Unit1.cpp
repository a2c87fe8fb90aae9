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
    // The credit line is a passage of its own, not a label of anything, for a screen reader.
    Label2->SetAccessibleRole(AccessibleRole::Text);
    CreateAnswerLabels();
    OnKeyDown = [this](TObject* Sender, TKey Key) { return AnswerKeyDown(Sender, Key); };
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
    Announce(*Label1);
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
        // A strip is one of the question's choices, which the toolkit cannot tell from a label.
        label->SetAccessibleRole(AccessibleRole::RadioButton);
        label->SetAccessibleGroup(Label1);
    }
}

void TForm1::ShowAnswers(const QuizQuestion& Question)
{
    for (int32_t i = 1; i <= AnswersPerQuestion; ++i) {
        AnswerLabel(i)->SetColor(clSkyBlue);
        AnswerLabel(i)->SetAccessibleChecked(false);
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
    if (Quiz.SelectedAnswer() != 0) {
        AnswerLabel(Quiz.SelectedAnswer())->SetColor(clSkyBlue);
        AnswerLabel(Quiz.SelectedAnswer())->SetAccessibleChecked(false);
    }
    AnswerLabel(i)->SetColor(clYellow);
    AnswerLabel(i)->SetAccessibleChecked(true);
    Quiz.SelectAnswer(i);
    BitBtn1->SetEnabled(true);
}

// So that a student who cannot use a pointer can answer: the digits name a strip, and the arrows
// step from the chosen one, round the ends, as in a group of radio buttons.
bool TForm1::AnswerKeyDown(TObject*, TKey Key)
{
    if (AnswerLabel(1) == nullptr)
        return false;
    const int32_t selected = Quiz.SelectedAnswer();
    int32_t chosen = 0;
    const int digit = DigitOf(Key);
    if (digit >= 1 && digit <= AnswersPerQuestion)
        chosen = digit;
    else if (Key == TKey::Down || Key == TKey::Right)
        chosen = selected % AnswersPerQuestion + 1;
    else if (Key == TKey::Up || Key == TKey::Left)
        chosen = selected <= 1 ? AnswersPerQuestion : selected - 1;
    else
        return false;
    AnswerLabelClick(AnswerLabel(chosen));
    return true;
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
    TImage* face = Image3;
    switch (Quiz.FinalGrade()) {
    case ResultGrade::Good:
        face = Image2;
        break;
    case ResultGrade::Excellent:
        face = Image1;
        break;
    case ResultGrade::Poor:
        face = Image3;
        break;
    }
    face->SetVisible(true);
    // The face's hint is the only word of the result: it is read out as the result.
    Announce(*face);
    if (OnPassEnded)
        OnPassEnded({ m_Confirmed, Quiz.CorrectCount(), Quiz.FinalGrade() });
}
