#include "TControl.h"

#include "TForm.h"

TControl::TControl(TForm* Owner)
    : m_Owner(Owner)
{
    if (m_Owner != nullptr)
        m_Owner->AddControl(*this);
}

TControl::~TControl()
{
    if (m_Owner != nullptr)
        m_Owner->RemoveControl(*this);
    m_Peer.reset();
}

void TControl::SetLeft(int Left) { SetBounds(Left, m_Bounds.Top, m_Bounds.Width, m_Bounds.Height); }

void TControl::SetTop(int Top) { SetBounds(m_Bounds.Left, Top, m_Bounds.Width, m_Bounds.Height); }

void TControl::SetWidth(int Width)
{
    SetBounds(m_Bounds.Left, m_Bounds.Top, Width, m_Bounds.Height);
}

void TControl::SetHeight(int Height)
{
    SetBounds(m_Bounds.Left, m_Bounds.Top, m_Bounds.Width, Height);
}

void TControl::SetBounds(int Left, int Top, int Width, int Height)
{
    const TRect bounds { Left, Top, Width, Height };
    if (bounds == m_Bounds)
        return;
    const TRect old = m_Bounds;
    m_Bounds = bounds;
    if (m_Peer)
        m_Peer->BoundsChanged(old);
}

void TControl::SetVisible(bool Visible)
{
    if (m_Visible == Visible)
        return;
    m_Visible = Visible;
    if (m_Peer)
        m_Peer->VisibleChanged();
    if (m_Parent != nullptr && Windowless())
        m_Parent->ControlsChanged();
}

void TControl::SetEnabled(bool Enabled)
{
    if (m_Enabled == Enabled)
        return;
    m_Enabled = Enabled;
    if (m_Peer)
        m_Peer->EnabledChanged();
}

bool TControl::Showing() const { return m_Visible && m_Parent != nullptr && m_Parent->Showing(); }

void TControl::Invalidate()
{
    if (m_Peer)
        m_Peer->Invalidate();
}

void TControl::MouseMove(TShiftState, int, int) { }

void TControl::MouseDown(TMouseButton, TShiftState, int, int) { }

void TControl::MouseUp(TMouseButton, TShiftState, int, int) { }

void TControl::DoubleClick(TMouseButton, TShiftState, int, int) { }

void TControl::MouseEnter(int, int) { }

void TControl::MouseLeave() { }
