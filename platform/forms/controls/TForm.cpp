/*
 * Runs a window and the controls on it. Controls register themselves on construction, and the
 * order of m_Controls then decides painting, hit-testing and ties in tab and reading order.
 * Pointer reports go from the peer through ControlAt and the router to Hover and Deliver; keys go
 * to the tab walk or to OnKeyDown. m_Focused and the router hold plain pointers to controls, so
 * RemoveControl must clear them before a control is gone. The form's own event handlers run
 * through DispatchEvent.
 */
#include "TForm.h"

#include "EventDispatch.h"
#include "Exception.h"
#include "FormsBackend.h"
#include "TApplication.h"
#include "TMainMenu.h"

#include <algorithm>
#include <utility>

void SetParent(TControl& Control, TForm& Parent)
{
    // True for a first parent and for a change of parent. ParentChanged runs on every call, but
    // the showing and the reports only when the parent is new.
    const bool first = Control.m_Parent != &Parent;
    Control.m_Parent = &Parent;
    Control.ParentChanged();
    if (first && Control.Peer() != nullptr) {
        Control.ShowOrHide();
        if (Control.Windowless())
            Parent.ControlsChanged();
    }
    if (first)
        Parent.TellAccessibility(AccessibleEvent::ChildrenChanged, &Control);
}

TForm::TForm()
    : TControl(nullptr)
{
    std::unique_ptr<IFormPeer> peer = FormsBackend().CreateFormPeer(*this);
    // SetWindowPeer takes the ownership, so this plain pointer is kept for the form's own
    // interface. It stays valid until the base destructor releases the peer, after the controls
    // have gone.
    m_FormPeer = peer.get();
    SetWindowPeer(std::move(peer));
    m_FormPeer->ColorChanged();
}

// The controls and the menu bar go first: their peers live inside the form's peer.
TForm::~TForm()
{
    m_Destroying = true;
    // Deleting a control removes it from m_Controls through its destructor, which is what ends the
    // loop. The newest goes first.
    while (!m_Controls.empty())
        delete m_Controls.back();
    m_Menu.reset();
}

void TForm::SetMenu(std::unique_ptr<TMainMenu> Menu)
{
    if (Menu == nullptr && m_Menu == nullptr)
        return;
    // The bar shown until now goes once the peer has taken it from the window.
    const std::unique_ptr<TMainMenu> shown = std::exchange(m_Menu, std::move(Menu));
    if (m_Menu != nullptr)
        m_Menu->m_Form = this;
    m_FormPeer->MenuChanged();
}

void TForm::AddControl(TControl& Control) { m_Controls.push_back(&Control); }

void TForm::RemoveControl(TControl& Control)
{
    m_Controls.erase(std::remove(m_Controls.begin(), m_Controls.end(), &Control), m_Controls.end());
    // The router, the focus and the other controls drop their pointers before the peer is told.
    // This runs from the base destructor, so the derived part of Control no longer exists and
    // virtual calls reach TControl's versions.
    m_Router.Forget(Control);
    if (m_Focused == &Control)
        m_Focused = nullptr;
    for (TControl* other : m_Controls)
        other->Forget(Control);
    if (Control.Parent() == this)
        TellAccessibility(AccessibleEvent::ControlGone, &Control);
    if (!m_Destroying && Control.Windowless())
        ControlsChanged();
}

TControl* TForm::ControlAt(int X, int Y) const
{
    // Walked backwards because later controls are painted above earlier ones. A hidden or disabled
    // control is passed over, so the pointer reaches whatever lies beneath it.
    for (auto control = m_Controls.rbegin(); control != m_Controls.rend(); ++control) {
        const TControl& c = **control;
        if (c.Windowless() && c.Parent() == this && c.Visible() && c.Enabled()
            && c.BoundsRect().Contains(X, Y))
            return *control;
    }
    return nullptr;
}

void TForm::PointerInput(const TPointerReport& Report)
{
    // The router is given the control under the pointer but names the receiver itself. Hover runs
    // before Deliver, so a control hears MouseEnter before the movement that brought the pointer
    // in.
    const PointerRouter::Route route = m_Router.Report(Report, ControlAt(Report.X, Report.Y));
    Hover(route, Report.X, Report.Y);
    if (route.Deliver)
        Deliver(route.Receiver, Report);
}

void TForm::ControlsChanged()
{
    if (m_Destroying || !Showing())
        return;
    int x = 0;
    int y = 0;
    const bool inside = m_FormPeer->PointerPosition(x, y);
    // Only the hover is brought up to date; no pointer event is delivered, since the pointer
    // itself did nothing.
    Hover(m_Router.Rehover(inside, inside ? ControlAt(x, y) : nullptr), x, y);
}

void TForm::PaintWalk(const TRect& Dirty, bool Windowed,
    const std::function<void(TControl& Control, const TRect& Box)>& Draw) const
{
    // Disabled controls are drawn too, unlike in ControlAt. Draw must not create or delete
    // controls of this form, as that would change the list during the walk.
    for (TControl* control : m_Controls) {
        if (control->Parent() != this || !control->Visible()
            || !(control->Windowless() || Windowed))
            continue;
        const TRect& box = control->BoundsRect();
        if (box.Intersects(Dirty))
            Draw(*control, box);
    }
}

void TForm::Hover(const PointerRouter::Route& Route, int X, int Y)
{
    // The control being left hears of it before the one being entered.
    if (Route.Left != nullptr)
        Route.Left->MouseLeave();
    if (Route.Entered != nullptr)
        Route.Entered->MouseEnter(X - Route.Entered->Left(), Y - Route.Entered->Top());
}

void TForm::Deliver(TControl* Receiver, const TPointerReport& Report)
{
    // No receiver means the form's own surface, where presses, releases and double clicks have no
    // handler and are dropped.
    if (Receiver == nullptr) {
        if (Report.Kind == TPointerKind::Move)
            DispatchEvent(*this, [this, &Report] {
                if (OnMouseMove)
                    OnMouseMove(this, Report.Shift, Report.X, Report.Y);
            });
        return;
    }
    // From client coordinates to the receiver's own: a report at X 130 for a control whose Left is
    // 100 arrives as 30, and one at X 90 as -10.
    const int x = Report.X - Receiver->Left();
    const int y = Report.Y - Receiver->Top();
    switch (Report.Kind) {
    case TPointerKind::Move:
        Receiver->MouseMove(Report.Shift, x, y);
        break;
    case TPointerKind::Press:
        Receiver->MouseDown(Report.Button, Report.Shift, x, y);
        break;
    case TPointerKind::Release:
        Receiver->MouseUp(Report.Button, Report.Shift, x, y);
        break;
    case TPointerKind::DoubleClick:
        Receiver->DoubleClick(Report.Button, Report.Shift, x, y);
        break;
    // Hover has already dealt with entering and leaving.
    case TPointerKind::Enter:
    case TPointerKind::Leave:
        break;
    }
}

void TForm::DoCreate()
{
    DispatchEvent(*this, [this] {
        if (OnCreate)
            OnCreate(this);
    });
}

void TForm::CreateFromDescription()
{
    // Kept out of the constructor because StoredDescription is pure virtual and has no override to
    // reach there. Loading and OnCreate have a dispatch each, so a failure reported from the first
    // does not keep the second from running.
    DispatchEvent(*this, [this] { LoadDescription(StoredDescription()); });
    DoCreate();
}

// Every 8-bit text has one UTF-8 reading of its own, so the caption is kept in the one encoding.
void TForm::SetCaption(const ProgramText& Caption) { SetCaption(Utf8FromProgramText(Caption)); }

void TForm::SetCaption(const std::string& Caption)
{
    if (m_Caption == Caption)
        return;
    m_Caption = Caption;
    m_FormPeer->CaptionChanged();
}

void TForm::SetColor(TColor Color)
{
    m_Color = Color;
    m_FormPeer->ColorChanged();
}

// A form's bounds mix two measures: Left and Top are the window's outer corner on the screen,
// Width and Height the client area. This and SetPosition each keep the other half.
void TForm::SetClientSize(int Width, int Height) { SetBounds(Left(), Top(), Width, Height); }

void TForm::SetBorderStyle(TFormBorderStyle Style, TBorderIcons Icons)
{
    m_BorderStyle = Style;
    m_BorderIcons = Icons;
    m_FormPeer->BorderChanged();
}

void TForm::SetPosition(int Left, int Top) { SetBounds(Left, Top, Width(), Height()); }

void TForm::Show() { m_FormPeer->Show(); }

bool TForm::Showing() const { return m_FormPeer->Showing(); }

void TForm::Close()
{
    m_FormPeer->Hide();
    // Application may be null, in which case the form is only hidden.
    if (Application != nullptr)
        Application->FormClosed(*this);
}

bool TForm::KeyPressed(TKey Key)
{
    if (Key == TKey::Tab || Key == TKey::ShiftTab)
        return FocusNext(Key == TKey::ShiftTab);
    if (Key == TKey::Enter)
        return false;
    bool taken = false;
    // The lambda refers to a local, so it has to run before DispatchEvent returns. If the handler
    // is empty or throws, taken stays false.
    DispatchEvent(*this, [this, Key, &taken] { taken = OnKeyDown && OnKeyDown(this, Key); });
    return taken;
}

void TForm::FocusReported(TControl& Control, bool Focused)
{
    if (Focused)
        SetFocused(&Control);
    else if (m_Focused == &Control)
        SetFocused(nullptr);
}

void TForm::SetFocused(TControl* Control)
{
    if (m_Focused == Control)
        return;
    m_Focused = Control;
    TellAccessibility(AccessibleEvent::FocusMoved, Control);
}

std::vector<AccessibleNode> TForm::AccessibleChildren() const
{
    // Reading order, top to bottom and then left to right; controls on one spot keep theirs.
    // Each is put in its place as it comes (a form has a few): a sort's merge machinery would
    // weigh more in the student's exe than the whole walk.
    const auto before = [](const AccessibleNode& A, const AccessibleNode& B) {
        return A.Box.Top != B.Box.Top ? A.Box.Top < B.Box.Top : A.Box.Left < B.Box.Left;
    };
    std::vector<AccessibleNode> children;
    for (TControl* control : m_Controls) {
        if (control->Parent() == this && control->Visible()
            && control->AccessibleRoleOf() != AccessibleRole::None) {
            AccessibleNode node = control->Accessible();
            // upper_bound places a node after its equals, which keeps creation order. Boxes with
            // Left, Top of 40, 8 then 8, 8 then 0, 30 come out as 8, 8 then 40, 8 then 0, 30.
            const auto place = std::upper_bound(children.begin(), children.end(), node, before);
            children.insert(place, std::move(node));
        }
    }
    return children;
}

void TForm::TellAccessibility(AccessibleEvent Event, TControl* Control)
{
    if (m_FormPeer != nullptr)
        m_FormPeer->AccessibilityChanged(Event, Control);
}

std::vector<TControl*> TForm::TabStops() const
{
    // By tab order, ties in the order the controls were made; put in place as they come.
    const auto before
        = [](const TControl* A, const TControl* B) { return A->TabOrder() < B->TabOrder(); };
    std::vector<TControl*> stops;
    for (TControl* control : m_Controls) {
        if (control->TabStop() && control->Parent() == this && control->Visible()
            && control->Enabled() && control->WindowPeer() != nullptr)
            stops.insert(std::upper_bound(stops.begin(), stops.end(), control, before), control);
    }
    return stops;
}

bool TForm::FocusNext(bool Backwards)
{
    const std::vector<TControl*> stops = TabStops();
    if (stops.empty())
        return false;
    const auto focus = std::find(stops.begin(), stops.end(), m_Focused);
    // Used when the focus is on no tab stop: Tab starts at the first, Shift+Tab at the last.
    size_t next = Backwards ? stops.size() - 1 : 0;
    if (focus != stops.end()) {
        const auto at = static_cast<size_t>(focus - stops.begin());
        // Adding the size before subtracting keeps the unsigned index from wrapping below zero.
        // With three stops, backwards from 0 gives 2 and forwards from 2 gives 0.
        next = Backwards ? (at + stops.size() - 1) % stops.size() : (at + 1) % stops.size();
    }
    // Recorded before the window takes the focus, so the peer's own report finds it already set
    // and accessibility is told once.
    SetFocused(stops[next]);
    m_Focused->WindowPeer()->TakeFocus();
    return true;
}

void TForm::BindComponent(const std::string&, TControl&) { }

TNotifyEvent TForm::NotifyHandler(const std::string& Name)
{
    // The base form knows no handlers: a form class overrides this to resolve its own names, and a
    // name that ends up here throws, whereas BindComponent ignores one.
    throw Exception("Method " + Name + " not found");
}

TMouseMoveEvent TForm::MouseMoveHandler(const std::string& Name)
{
    throw Exception("Method " + Name + " not found");
}
