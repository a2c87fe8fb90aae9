/*
 * Drives one TForm1 from code, passing clicks to its own controls and keeping the first error it
 * reports.
 */
#include "StudentWindowHost.h"

#include "QuizFileSource.h"
#include "Unit1.h"

StudentWindowHost::StudentWindowHost(const std::string& PackedBytes)
    : m_Window(std::make_unique<TForm1>(QuizFileSource::Bytes(PackedBytes)))
{
    // Must come before the creation, which runs FormCreate and loads the first question, so that
    // an error there already reaches this host.
    m_Window->SetErrorSink(this);
    m_Window->CreateFromDescription();
}

StudentWindowHost::~StudentWindowHost() = default;

void StudentWindowHost::Show() { m_Window->Show(); }

void StudentWindowHost::ClickStrip(int32_t Index)
{
    if (Index < 1 || Index > AnswersPerQuestion)
        return;
    if (TLabel* strip = m_Window->AnswerLabel(Index))
        strip->Click();
}

void StudentWindowHost::PressButton()
{
    TBitBtn* button = m_Window->BitBtn1;
    if (button != nullptr && button->Enabled() && button->Visible())
        button->Click();
}

void StudentWindowHost::Answer(int32_t Index)
{
    // An Index out of range clicks nothing, yet the button is still pressed and confirms a strip
    // chosen earlier.
    ClickStrip(Index);
    PressButton();
}

void StudentWindowHost::ReportError(const ProgramText& Message)
{
    if (m_FirstReport.Empty())
        m_FirstReport = Message;
}
