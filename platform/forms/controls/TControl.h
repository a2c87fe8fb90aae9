#pragma once

#include "Accessibility.h"
#include "Classes.h"
#include "Graphics.h"
#include "Peers.h"
#include "PointerRouting.h"

#include <memory>
#include <string>

class TForm;

// The program's 8-bit text as a screen reader is given it: UTF-8, the spaces at either end (which
// only set a text off from its box's edge) dropped.
std::string AccessibleText(const ProgramText& Text);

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

    // What a screen reader is told about it: the role its class gives unless the program marked
    // it otherwise, its name, its states and its box.
    AccessibleNode Accessible() const;
    AccessibleRole AccessibleRoleOf() const
    {
        return m_RoleMarked ? m_Role : DefaultAccessibleRole();
    }
    // Marks made by the program where the class cannot know (a label made a radio button).
    void SetAccessibleRole(AccessibleRole Role);
    // A name in UTF-8 in place of the one its text gives; empty: its text's again.
    void SetAccessibleName(const std::string& Name);
    // The control whose name names this radio button's group; null: none.
    void SetAccessibleGroup(TControl* NamedBy);
    // The control that labels this one and gives it its name; null: none.
    void SetAccessibleLabelledBy(TControl* Label);
    bool AccessibleChecked() const { return m_Checked; }
    // The program's own choice made this one (or no longer): a radio button's checked state.
    void SetAccessibleChecked(bool Checked);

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
    // What a screen reader is told the control is when the program marks nothing.
    virtual AccessibleRole DefaultAccessibleRole() const { return AccessibleRole::None; }
    // The name its text gives, UTF-8, as drawn.
    virtual std::string TextName() const { return {}; }
    // Tells the form's peer what changed in this control (nothing before it has a parent).
    void TellAccessibility(AccessibleEvent Event);
    // Called once the control has a parent, to take what it follows of the parent.
    virtual void ParentChanged() { }
    // A windowless control's peer only draws; the control asks its form for repaints.
    void SetPeer(std::unique_ptr<IControlPeer> Peer) { m_Peer = std::move(Peer); }
    void SetWindowPeer(std::unique_ptr<IWindowPeer> Peer);
    // What the control shows has changed: its box is drawn again at the next paint.
    void Invalidate();

private:
    friend void SetParent(TControl& Control, TForm& Parent);
    friend class TForm;
    void LoseFocus();
    // Another control of the form is going: no reference to it stays.
    void Forget(const TControl& Control);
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
    bool m_RoleMarked = false;
    AccessibleRole m_Role = AccessibleRole::None;
    std::string m_AccessibleName;
    TControl* m_Group = nullptr;
    TControl* m_LabelledBy = nullptr;
    bool m_Checked = false;
    std::unique_ptr<IControlPeer> m_Peer;
    IWindowPeer* m_WindowPeer = nullptr;
};
