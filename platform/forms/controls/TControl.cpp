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
    if (m_WindowPeer == nullptr)
        RepaintOnParent(m_Bounds);
    m_Peer.reset();
}

void TControl::SetWindowPeer(std::unique_ptr<IWindowPeer> Peer)
{
    m_WindowPeer = Peer.get();
    m_Peer = std::move(Peer);
}

void TControl::RepaintOnParent(const TRect& Area) const
{
    if (m_Parent != nullptr)
        m_Parent->FormPeer().InvalidateArea(Area);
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
    if (m_WindowPeer != nullptr) {
        m_WindowPeer->BoundsChanged(old);
        return;
    }
    RepaintOnParent(old);
    RepaintOnParent(m_Bounds);
}

void TControl::SetVisible(bool Visible)
{
    if (m_Visible == Visible)
        return;
    m_Visible = Visible;
    ShowOrHide();
    if (m_Parent != nullptr && Windowless())
        m_Parent->ControlsChanged();
}

void TControl::SetEnabled(bool Enabled)
{
    if (m_Enabled == Enabled)
        return;
    m_Enabled = Enabled;
    if (m_WindowPeer != nullptr)
        m_WindowPeer->EnabledChanged();
    else
        RepaintOnParent(m_Bounds);
}

void TControl::ShowOrHide()
{
    if (m_WindowPeer != nullptr)
        m_WindowPeer->VisibleChanged();
    else
        RepaintOnParent(m_Bounds);
}

bool TControl::Showing() const { return m_Visible && m_Parent != nullptr && m_Parent->Showing(); }

void TControl::Invalidate()
{
    if (m_WindowPeer != nullptr)
        m_WindowPeer->Invalidate();
    else
        RepaintOnParent(m_Bounds);
}

void TControl::MouseMove(TShiftState, int, int) { }

void TControl::MouseDown(TMouseButton, TShiftState, int, int) { }

void TControl::MouseUp(TMouseButton, TShiftState, int, int) { }

void TControl::DoubleClick(TMouseButton, TShiftState, int, int) { }

void TControl::MouseEnter(int, int) { }

void TControl::MouseLeave() { }

bool TControl::KeyPressed(TKey Key)
{
    if (m_Parent == nullptr || (Key != TKey::Tab && Key != TKey::ShiftTab))
        return false;
    return m_Parent->KeyPressed(Key);
}
