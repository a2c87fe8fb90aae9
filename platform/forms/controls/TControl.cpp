/*
 * Holds the state that controls share and passes its changes on to whatever shows them. The
 * setters that find nothing changed return at once; otherwise they store the value first, because
 * the code they then notify may read it back. A windowed control tells its own peer, while a
 * windowless one asks its parent to repaint its box. Owner and parent are separate links: the
 * constructor registers with the owner, but a windowless control is not repainted, and
 * accessibility hears nothing, until SetParent has given a parent.
 */
#include "TControl.h"

#include "TForm.h"

std::string AccessibleText(const ProgramText& Text)
{
    const std::string& bytes = Text.Bytes();
    // Only the space character is trimmed. In "  OK " first is 2 and last is 3, so two bytes from
    // index 2 are converted; a text of spaces alone gives an empty string.
    const size_t first = bytes.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const size_t last = bytes.find_last_not_of(' ');
    return Utf8FromProgramText(ProgramText(bytes.substr(first, last - first + 1)));
}

TControl::TControl(TForm* Owner)
    : m_Owner(Owner)
{
    if (m_Owner != nullptr)
        m_Owner->AddControl(*this);
}

TControl::~TControl()
{
    // Unregistering comes first, while the bounds, the parent link and the peer still exist for
    // the form to use.
    if (m_Owner != nullptr)
        m_Owner->RemoveControl(*this);
    // A windowless control leaves its picture on the parent's surface. RemoveControl has already
    // taken it off the form's list, so this repaint draws the box without it.
    if (m_WindowPeer == nullptr)
        RepaintOnParent(m_Bounds);
    m_Peer.reset();
}

void TControl::SetWindowPeer(std::unique_ptr<IWindowPeer> Peer)
{
    // Read before the move, which leaves Peer null. m_Peer owns the object; m_WindowPeer points at
    // the same one and must never be deleted through.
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
    TellAccessibility(AccessibleEvent::BoundsChanged);
    if (m_WindowPeer != nullptr) {
        m_WindowPeer->BoundsChanged(old);
        return;
    }
    // The old box is repainted to uncover what lay beneath, the new one to show the control in its
    // place.
    RepaintOnParent(old);
    RepaintOnParent(m_Bounds);
}

void TControl::SetVisible(bool Visible)
{
    if (m_Visible == Visible)
        return;
    m_Visible = Visible;
    if (!m_Visible)
        LoseFocus();
    ShowOrHide();
    // Showing or hiding can change which control lies under a pointer that has not moved.
    if (m_Parent != nullptr && Windowless())
        m_Parent->ControlsChanged();
    TellAccessibility(AccessibleEvent::ChildrenChanged);
}

void TControl::SetEnabled(bool Enabled)
{
    if (m_Enabled == Enabled)
        return;
    m_Enabled = Enabled;
    if (!m_Enabled)
        LoseFocus();
    if (m_WindowPeer != nullptr)
        m_WindowPeer->EnabledChanged();
    else
        RepaintOnParent(m_Bounds);
    TellAccessibility(AccessibleEvent::StateChanged);
}

AccessibleNode TControl::Accessible() const
{
    AccessibleNode node;
    node.Control = const_cast<TControl*>(this);
    node.Role = AccessibleRoleOf();
    // A name set by the program wins, then the control's own text. If both are empty the label's
    // name is used, which is worked out the same way and so may come from a further label.
    node.Name = m_AccessibleName.empty() ? TextName() : m_AccessibleName;
    if (node.Name.empty() && m_LabelledBy != nullptr)
        node.Name = m_LabelledBy->Accessible().Name;
    node.Group = m_Group;
    node.LabelledBy = m_LabelledBy;
    node.States.Checked = m_Checked;
    node.States.Enabled = m_Enabled;
    node.States.Focusable = TabStop() && m_WindowPeer != nullptr;
    node.States.Focused = m_Parent != nullptr && m_Parent->FocusedControl() == this;
    node.Box = m_Bounds;
    return node;
}

void TControl::SetAccessibleRole(AccessibleRole Role)
{
    // Marking the role the class already gives still counts as a mark. The event is
    // ChildrenChanged because a change to or from None takes the control out of the form's
    // accessible list or puts it in.
    if (m_RoleMarked && m_Role == Role)
        return;
    m_RoleMarked = true;
    m_Role = Role;
    TellAccessibility(AccessibleEvent::ChildrenChanged);
}

void TControl::SetAccessibleName(const std::string& Name)
{
    if (m_AccessibleName == Name)
        return;
    m_AccessibleName = Name;
    TellAccessibility(AccessibleEvent::NameChanged);
}

void TControl::SetAccessibleGroup(TControl* NamedBy)
{
    if (m_Group == NamedBy)
        return;
    m_Group = NamedBy;
    TellAccessibility(AccessibleEvent::StateChanged);
}

void TControl::SetAccessibleLabelledBy(TControl* Label)
{
    if (m_LabelledBy == Label)
        return;
    m_LabelledBy = Label;
    TellAccessibility(AccessibleEvent::NameChanged);
}

void TControl::SetAccessibleChecked(bool Checked)
{
    if (m_Checked == Checked)
        return;
    m_Checked = Checked;
    TellAccessibility(Checked ? AccessibleEvent::SelectionChanged : AccessibleEvent::StateChanged);
}

// A hidden or disabled window loses the focus on every window system; the form knows it at once,
// before the peer's own report.
void TControl::LoseFocus()
{
    if (m_Parent != nullptr && m_Parent->FocusedControl() == this)
        m_Parent->SetFocused(nullptr);
}

void TControl::TellAccessibility(AccessibleEvent Event)
{
    if (m_Parent != nullptr)
        m_Parent->TellAccessibility(Event, this);
}

void TControl::Forget(const TControl& Control)
{
    // Both links are plain pointers that own nothing; the form calls this on its remaining
    // controls when one goes, or they would dangle.
    if (m_Group == &Control)
        m_Group = nullptr;
    if (m_LabelledBy == &Control)
        m_LabelledBy = nullptr;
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
