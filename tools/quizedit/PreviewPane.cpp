#include "PreviewPane.h"

#include "PreviewMark.h"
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
    if (m_Screen.RightAnswer >= 1 && m_Screen.RightAnswer <= AnswersPerQuestion) {
        const auto corners = PreviewMark::Corners(
            m_Screen.RightAnswer, m_Control->MarginLeft(), 0, m_Control->Scale());
        m_Control->SetOverlay({ { corners.begin(), corners.end() }, PreviewMark::Color });
    } else {
        m_Control->SetOverlay({});
    }
}
