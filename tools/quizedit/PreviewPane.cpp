#include "PreviewPane.h"

#include "AnswerLabels.h"
#include "QuizConstants.h"
#include "TForm.h"
#include "TFormPicture.h"

PreviewPane::PreviewPane(TForm& Form, const TRect& Box, int MarginLeft)
    : m_Control(new TFormPicture(&Form))
{
    SetParent(*m_Control, Form);
    m_Control->SetBounds(Box.Left, Box.Top, Box.Width, Box.Height);
    m_Control->SetMarginLeft(MarginLeft);
    m_Control->ShowPicture(m_Screen.Picture);
}

// The control stays with the form a little longer: it shows nothing of the pane's.
PreviewPane::~PreviewPane() { m_Control->SetPicture({}); }

void PreviewPane::Show(const std::string& PackedBytes, int Number)
{
    // Drawn over where the student's window changed, in place: no keystroke takes fresh memory or
    // copies a picture.
    m_StudentWindow.Show(PackedBytes, Number, m_Screen);
    m_Control->ShowPicture(m_Screen.Picture);
    if (m_Screen.RightAnswer >= 1 && m_Screen.RightAnswer <= AnswersPerQuestion)
        m_Control->SetMark(AnswerLabelTop(m_Screen.RightAnswer), AnswerLabelHeight);
    else
        m_Control->SetMark(0, 0);
}
