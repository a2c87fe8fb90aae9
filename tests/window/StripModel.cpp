#include "StripModel.h"

namespace {
// The window's layout in client-area pixels, inclusive bounds.
struct Box {
    int Left, Top, Right, Bottom;
    bool Holds(QPoint At) const
    {
        return At.x() >= Left && At.x() <= Right && At.y() >= Top && At.y() <= Bottom;
    }
};

constexpr int StripLeft = 50;
constexpr int StripWidth = 580;
constexpr int StripHeight = 35;
constexpr int StripTop(int32_t Index) { return 50 * Index + 130; }

constexpr Box QuestionBox { 24, 24, 24 + 633 - 1, 24 + 113 - 1 };
constexpr Box ButtonBox { 456, 400, 456 + 217 - 1, 400 + 33 - 1 };
// The credit label starts at 0, 432 and is as wide as its text: surely on it near the corner,
// surely not beyond this band.
constexpr Box CreditCore { 0, 432, 99, 445 };
constexpr Box CreditBand { 0, 428, 199, 445 };

Box StripBox(int32_t Index)
{
    return { StripLeft, StripTop(Index), StripLeft + StripWidth - 1,
        StripTop(Index) + StripHeight - 1 };
}
}

StripModel::StripModel(const std::array<int32_t, 8>& Marks, std::optional<QPoint> Pointer)
    : m_Marks(Marks)
    , m_Pointer(Pointer)
{
    m_Colours.fill(Colour::SkyBlue);
    m_CorrectAnswer = m_Marks[0];
}

StripModel::Spot StripModel::Locate(QPoint At)
{
    // The button is a window of its own and lies above everything else.
    if (ButtonBox.Holds(At))
        return { Place::Button, 0 };
    for (int32_t i = 1; i <= 4; ++i) {
        if (StripBox(i).Holds(At))
            return { Place::Strip, i };
    }
    if (QuestionBox.Holds(At))
        return { Place::Label1, 0 };
    if (CreditCore.Holds(At))
        return { Place::Label2, 0 };
    if (CreditBand.Holds(At))
        return { Place::Unsure, 0 };
    return { Place::Surface, 0 };
}

StripModel::Spot StripModel::Receiver(QPoint At) const
{
    const Spot spot = Locate(At);
    if (spot.Where == Place::Button && !m_ButtonEnabled)
        return { Place::Surface, 0 };
    return spot;
}

void StripModel::Move(QPoint At)
{
    if (m_Pointer == At)
        return;
    m_Pointer = At;
    Report(At);
}

void StripModel::Report(QPoint At)
{
    if (m_Finished)
        return;
    // While the left button is held, the control it went down on gets every movement.
    const Spot to = m_Held ? *m_Held : Receiver(At);
    if (to.Where == Place::Strip)
        StripMovement(to.Strip);
    else if (to.Where == Place::Surface)
        SurfaceMovement();
}

void StripModel::Press(QPoint At, Qt::MouseButton Button)
{
    Move(At);
    if (m_Finished)
        return;
    const Spot on = Receiver(At);
    if (Button == Qt::LeftButton) {
        m_Held = on;
        if (on.Where == Place::Button)
            m_Focus = Focus::OnButton;
    } else if (on.Where == Place::Button && m_Focus != Focus::OnButton) {
        // Whether another button's press focuses a push button is the toolkit's own choice.
        m_Focus = Focus::Unknown;
    }
}

void StripModel::Release(QPoint At, Qt::MouseButton Button)
{
    Move(At);
    if (Button != Qt::LeftButton || !m_Held)
        return;
    const Spot held = *m_Held;
    m_Held.reset();
    if (m_Finished)
        return;
    const Spot at = Locate(At);
    // A click needs the press and the release both inside the same control.
    if (held.Where == Place::Strip && at.Where == Place::Strip && at.Strip == held.Strip)
        StripClick(held.Strip);
    else if (held.Where == Place::Button && at.Where == Place::Button)
        ButtonClick();
}

void StripModel::DoubleClick(QPoint At)
{
    Press(At, Qt::LeftButton);
    Release(At, Qt::LeftButton);
    if (m_Finished)
        return;
    // The second press of a double-click clicks no strip; a push button takes it as a press.
    const Spot on = Receiver(At);
    if (on.Where == Place::Button) {
        Press(At, Qt::LeftButton);
        Release(At, Qt::LeftButton);
    }
}

void StripModel::Key(Qt::Key Key)
{
    if (m_Finished)
        return;
    if (Key == Qt::Key_Tab) {
        // The button is the one control that can take the focus, once it is enabled.
        if (m_ButtonEnabled)
            m_Focus = Focus::OnButton;
        return;
    }
    if ((Key == Qt::Key_Space || Key == Qt::Key_Enter || Key == Qt::Key_Return) && m_ButtonEnabled
        && m_Focus == Focus::OnButton)
        ButtonClick();
}

int32_t StripModel::ShownPicture() const
{
    if (m_Right >= 7)
        return 1;
    if (m_Right >= 5)
        return 2;
    return 3;
}

void StripModel::StripMovement(int32_t Index)
{
    if (m_Hovered != 0)
        return;
    if (Index != m_Selected)
        m_Colours.at(size_t(Index - 1)) = Colour::MoneyGreen;
    m_Hovered = Index;
}

void StripModel::SurfaceMovement()
{
    if (m_Hovered == 0)
        return;
    if (m_Hovered != m_Selected)
        m_Colours.at(size_t(m_Hovered - 1)) = Colour::SkyBlue;
    m_Hovered = 0;
}

void StripModel::StripClick(int32_t Index)
{
    if (m_Selected != 0)
        m_Colours.at(size_t(m_Selected - 1)) = Colour::SkyBlue;
    m_Colours.at(size_t(Index - 1)) = Colour::Yellow;
    m_Selected = Index;
    m_ButtonEnabled = true;
}

void StripModel::ButtonClick()
{
    if (m_Selected == m_CorrectAnswer)
        ++m_Right;
    if (m_Question == 8) {
        m_Finished = true;
        m_Hovered = 0;
        return;
    }
    NewQuestion();
}

void StripModel::NewQuestion()
{
    ++m_Question;
    // A question without a marked answer is scored against the last one that had one.
    if (MarkedAnswer() != 0)
        m_CorrectAnswer = MarkedAnswer();
    m_Colours.fill(Colour::SkyBlue);
    m_Selected = 0;
    m_Hovered = 0;
    m_ButtonEnabled = false;
    m_Focus = Focus::None;
}
