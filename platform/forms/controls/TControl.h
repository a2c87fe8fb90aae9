#pragma once

#include "Classes.h"
#include "Graphics.h"
#include "Peers.h"
#include "PointerRouting.h"

#include <memory>

class TForm;

// What every control on a form shares: its box in the parent's client area, its visibility and
// its enabled state, and the backend's peer that shows it. The form that owns a control destroys
// it with itself; destroying a control earlier takes it off its form at once.
class TControl : public TComponent {
public:
    // Owner null: a form, which is a window of its own.
    explicit TControl(TForm* Owner);
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    int Left() const { return m_Bounds.Left; }
    void SetLeft(int Left);
    int Top() const { return m_Bounds.Top; }
    void SetTop(int Top);
    int Width() const { return m_Bounds.Width; }
    void SetWidth(int Width);
    int Height() const { return m_Bounds.Height; }
    void SetHeight(int Height);
    void SetBounds(int Left, int Top, int Width, int Height);
    const TRect& BoundsRect() const { return m_Bounds; }
    bool Visible() const { return m_Visible; }
    virtual void SetVisible(bool Visible);
    bool Enabled() const { return m_Enabled; }
    virtual void SetEnabled(bool Enabled);

    TForm* Owner() const { return m_Owner; }
    // The form whose client area shows the control; null until it is given one.
    TForm* Parent() const { return m_Parent; }
    // Visible, parented, and its form shown: what the screen shows.
    virtual bool Showing() const;
    // Windowless controls are drawn and hit-tested by their form; a windowed one is a window of
    // the backend's own, which routes its own input.
    virtual bool Windowless() const { return true; }

    // Windowed controls that take the keyboard focus: Tab walks them in TabOrder.
    virtual bool TabStop() const { return false; }
    int TabOrder() const { return m_TabOrder; }
    void SetTabOrder(int TabOrder) { m_TabOrder = TabOrder; }

    IControlPeer* Peer() const { return m_Peer.get(); }
    // The peer of a windowed control; null for a windowless one.
    IWindowPeer* WindowPeer() const { return m_WindowPeer; }

    // Pointer input routed by the form, in the control's own coordinates.
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void DoubleClick(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseEnter(int X, int Y);
    virtual void MouseLeave();
    // A key from the control's window while it has the focus; true when it was taken. Tab and
    // Shift+Tab go to the form's tab walk from every control.
    virtual bool KeyPressed(TKey Key);

protected:
    // Called once the control has a parent, to take what it follows of the parent.
    virtual void ParentChanged() { }
    // A windowless control's peer only draws; the control asks its form for repaints.
    void SetPeer(std::unique_ptr<IControlPeer> Peer) { m_Peer = std::move(Peer); }
    void SetWindowPeer(std::unique_ptr<IWindowPeer> Peer);
    // What the control shows has changed: its box is drawn again at the next paint.
    void Invalidate();

private:
    friend void SetParent(TControl& Control, TForm& Parent);
    // Asks the parent form to repaint Area of its client area (a windowless control's part).
    void RepaintOnParent(const TRect& Area) const;
    // The peer's part when the control is shown or hidden, or given its parent.
    void ShowOrHide();

    TForm* m_Owner;
    TForm* m_Parent = nullptr;
    TRect m_Bounds;
    bool m_Visible = true;
    bool m_Enabled = true;
    int m_TabOrder = 0;
    std::unique_ptr<IControlPeer> m_Peer;
    IWindowPeer* m_WindowPeer = nullptr;
};
