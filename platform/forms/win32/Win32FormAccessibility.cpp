/*
 * Presents a form's accessibility model to the system as accessible objects and events. Requests
 * come in through Answer and AnswerNative, which hand out one kept object per control; changes of
 * the model come in through Changed and leave through Notify. The two tables own a reference to
 * each object, and an entry is disconnected before it is released, when its control goes or this
 * object is destroyed. A windowless child is known to the system by its place in Children() plus
 * one, so that order matters to events as well as to reading.
 */
#include "Win32FormAccessibility.h"

#include "TControl.h"
#include "TForm.h"
#include "TLabel.h"
#include "Win32AccessibleObject.h"
#include "Win32NamedAccessible.h"
#include "Win32NativeWindow.h"
#include "Win32OleAccess.h"

#include <algorithm>

namespace {
// Control's entry in one of the form's tables, or the table's end.
template <class Table> auto EntryOf(Table& Entries, const TControl* Control)
{
    // The key is compared as an address and not dereferenced, so null works too: it is the key of
    // the form's own object in m_Objects.
    return std::find_if(Entries.begin(), Entries.end(),
        [Control](const auto& Entry) { return Entry.first == Control; });
}

HWND WindowOf(const TControl& Control)
{
    // Null when the control has no window peer or one of another type.
    const auto* native = dynamic_cast<const Win32NativeWindow*>(Control.WindowPeer());
    return native != nullptr ? native->Handle() : nullptr;
}

bool ReadsBefore(const TRect& First, const TRect& Second)
{
    // Rows are compared to the exact pixel: a box at Top 10, Left 200 reads before one at Top 11,
    // Left 0.
    return First.Top != Second.Top ? First.Top < Second.Top : First.Left < Second.Left;
}
}

LONG Win32AccessibleRole(AccessibleRole Role)
{
    switch (Role) {
    case AccessibleRole::StaticText:
        return ROLE_SYSTEM_STATICTEXT;
    case AccessibleRole::RadioButton:
        return ROLE_SYSTEM_RADIOBUTTON;
    case AccessibleRole::PushButton:
        return ROLE_SYSTEM_PUSHBUTTON;
    case AccessibleRole::Image:
        return ROLE_SYSTEM_GRAPHIC;
    case AccessibleRole::Text:
        return ROLE_SYSTEM_TEXT;
    case AccessibleRole::None:
        break;
    }
    // The role None ends here as a plain client area.
    return ROLE_SYSTEM_CLIENT;
}

LONG Win32AccessibleState(const AccessibleNode& Node)
{
    LONG state = 0;
    if (Node.States.Checked)
        state |= STATE_SYSTEM_CHECKED;
    // The system's flag is the reverse of the model's: it marks what cannot be used.
    if (!Node.States.Enabled)
        state |= STATE_SYSTEM_UNAVAILABLE;
    if (Node.States.Focusable)
        state |= STATE_SYSTEM_FOCUSABLE;
    if (Node.States.Focused)
        state |= STATE_SYSTEM_FOCUSED;
    // Text that is read, never typed into.
    if (Node.Role == AccessibleRole::StaticText || Node.Role == AccessibleRole::Text)
        state |= STATE_SYSTEM_READONLY;
    return state;
}

Win32FormAccessibility::Win32FormAccessibility(TForm& Form, HWND Window)
    : m_Form(Form)
    , m_Window(Window)
{
}

Win32FormAccessibility::~Win32FormAccessibility()
{
    // A screen reader may hold references of its own, so Release need not delete the object.
    // Disconnect comes first to cut it off from the form and control.
    for (auto& [control, object] : m_Objects) {
        object->Disconnect();
        object->Release();
    }
    for (auto& [control, object] : m_Named) {
        object->Disconnect();
        object->Release();
    }
}

LRESULT Win32FormAccessibility::Answer(WPARAM W, LPARAM L, TControl* Control)
{
    // OBJID_CLIENT is a negative number, and L may arrive with or without its sign carried into
    // the upper 32 bits, so only the lower 32 are compared.
    if (static_cast<DWORD>(L) != static_cast<DWORD>(OBJID_CLIENT))
        return 0;
    // A form with nothing of the model in it (only native controls) is the system's to tell.
    Win32AccessibleChild child;
    // For a control only the result of Find counts here; child is not read afterwards.
    if (Control == nullptr ? m_Form.AccessibleChildren().empty() : !Find(*Control, child))
        return 0;
    const Win32OleAccess* ole = Win32OleAccess::Get();
    if (ole == nullptr)
        return 0;
    IAccessible* object = ObjectOf(Control);
    const LRESULT result = ole->LresultFromObject(AccessibleInterfaceId, W, object);
    // ObjectOf returned a reference for this call. LresultFromObject keeps what it needs itself,
    // so ours is given back whether it worked or not.
    object->Release();
    // A negative result is an error code; 0 makes the window procedure fall back on the system's
    // answer.
    return result > 0 ? result : 0;
}

LRESULT Win32FormAccessibility::AnswerNative(WPARAM W, LPARAM L, TControl& Control, HWND Window)
{
    if (static_cast<DWORD>(L) != static_cast<DWORD>(OBJID_CLIENT)
        || Control.Accessible().Name.empty())
        return 0;
    const Win32OleAccess* ole = Win32OleAccess::Get();
    if (ole == nullptr)
        return 0;
    auto found = EntryOf(m_Named, &Control);
    // The system's object is fetched and wrapped at the first request and found in the table from
    // then on. A failure stores nothing, so the next request tries again.
    if (found == m_Named.end()) {
        IAccessible* system = nullptr;
        if (ole->CreateStdAccessibleObject(
                Window, OBJID_CLIENT, AccessibleInterfaceId, reinterpret_cast<void**>(&system))
                != S_OK
            || system == nullptr)
            return 0;
        found = m_Named.emplace(m_Named.end(), &Control, new Win32NamedAccessible(Control, system));
    }
    // The table's own reference is lent for the call, so there is nothing to release after it,
    // unlike in Answer.
    const LRESULT result = ole->LresultFromObject(AccessibleInterfaceId, W, found->second);
    return result > 0 ? result : 0;
}

IAccessible* Win32FormAccessibility::ObjectOfWindow(const Win32AccessibleChild& Child)
{
    // A role other than None means the model describes this child, and its object is ours; the
    // rest are asked of the system by window.
    if (Child.Node.Role != AccessibleRole::None)
        return ObjectOf(Child.Control);
    const Win32OleAccess* ole = Win32OleAccess::Get();
    IAccessible* object = nullptr;
    if (ole == nullptr
        || ole->AccessibleObjectFromWindow(Child.Window, static_cast<DWORD>(OBJID_CLIENT),
               AccessibleInterfaceId, reinterpret_cast<void**>(&object))
            != S_OK)
        return nullptr;
    return object;
}

std::vector<Win32AccessibleChild> Win32FormAccessibility::Children() const
{
    std::vector<Win32AccessibleChild> children;
    for (const AccessibleNode& node : m_Form.AccessibleChildren()) {
        Win32AccessibleChild& child = children.emplace_back();
        child.Control = node.Control;
        // Null for a control the form draws, which is how Notify and the default action tell the
        // two sorts apart.
        child.Window = WindowOf(*node.Control);
        child.Node = node;
    }
    // The native controls' windows the model leaves out, each at its place in reading order.
    for (HWND window = GetWindow(m_Window, GW_CHILD); window != nullptr;
         window = GetWindow(window, GW_HWNDNEXT)) {
        // A control of the model with its own window is in the list already and must not be told
        // twice.
        const bool listed = std::any_of(children.begin(), children.end(),
            [window](const Win32AccessibleChild& Child) { return Child.Window == window; });
        if (listed || !IsWindowVisible(window))
            continue;
        RECT box;
        GetWindowRect(window, &box);
        // The two points of the box are turned from screen to client coordinates, to be compared
        // with the model's boxes.
        MapWindowPoints(nullptr, m_Window, reinterpret_cast<POINT*>(&box), 2);
        Win32AccessibleChild native;
        const Win32NativeWindow* peer = Win32NativeWindow::Of(window);
        native.Control = peer != nullptr ? &peer->Control() : nullptr;
        native.Window = window;
        native.Node.Box = { box.left, box.top, box.right - box.left, box.bottom - box.top };
        // Each window goes before the first child it reads before, without reordering the model's
        // own children. With children at Top 10 and 50, a window at Top 30 lands at index 1, and
        // the child at 50 moves to index 2, which is number 3 to the system.
        const auto place = std::find_if(
            children.begin(), children.end(), [&native](const Win32AccessibleChild& Child) {
                return ReadsBefore(native.Node.Box, Child.Node.Box);
            });
        children.insert(place, native);
    }
    return children;
}

bool Win32FormAccessibility::Find(const TControl& Control, Win32AccessibleChild& Child) const
{
    // The model is asked afresh at each call, and Child is left untouched when the control is not
    // listed.
    for (const AccessibleNode& node : m_Form.AccessibleChildren())
        if (node.Control == &Control) {
            Child.Control = node.Control;
            Child.Window = WindowOf(*node.Control);
            Child.Node = node;
            return true;
        }
    return false;
}

IAccessible* Win32FormAccessibility::ObjectOf(TControl* Control)
{
    auto found = EntryOf(m_Objects, Control);
    if (found == m_Objects.end())
        found = m_Objects.emplace(
            m_Objects.end(), Control, new Win32AccessibleObject(*this, Control));
    // The reference from new stays with the table; this one is the caller's to release.
    found->second->AddRef();
    return found->second;
}

bool Win32FormAccessibility::DoDefaultAction(const Win32AccessibleChild& Child)
{
    if (!Child.Node.States.Enabled)
        return false;
    // From the event loop, as the user's own press: the caller's call returns first.
    if (Child.Node.Role == AccessibleRole::PushButton && Child.Window != nullptr)
        return PostMessageW(Child.Window, BM_CLICK, 0, 0) != FALSE;
    if (Child.Node.Role == AccessibleRole::RadioButton
        && dynamic_cast<TLabel*>(Child.Control) != nullptr) {
        // One answer is remembered at a time: a second request before the message is handled
        // replaces the first. The TLabel test above is what allows the static_cast in
        // RunDefaultAction.
        m_Chosen = Child.Control;
        return PostMessageW(m_Window, DefaultActionMessage, 0, 0) != FALSE;
    }
    return false;
}

void Win32FormAccessibility::RunDefaultAction()
{
    TControl* chosen = m_Chosen;
    // Cleared before the click, so that a second posted message finds nothing to do.
    m_Chosen = nullptr;
    Win32AccessibleChild child;
    // The form may have changed since the message was posted, so the answer must still be listed
    // and enabled.
    if (chosen != nullptr && Find(*chosen, child) && child.Node.States.Enabled)
        static_cast<TLabel*>(chosen)->Click();
}

void Win32FormAccessibility::Drop(const TControl* Control)
{
    // The control may be on its way out: its address serves as a key and nothing is read from it.
    if (const auto found = EntryOf(m_Objects, Control); found != m_Objects.end()) {
        found->second->Disconnect();
        found->second->Release();
        m_Objects.erase(found);
    }
    if (const auto found = EntryOf(m_Named, Control); found != m_Named.end()) {
        found->second->Disconnect();
        found->second->Release();
        m_Named.erase(found);
    }
}

void Win32FormAccessibility::Changed(AccessibleEvent Event, TControl* Control)
{
    switch (Event) {
    case AccessibleEvent::FocusMoved:
        Notify(EVENT_OBJECT_FOCUS, Control);
        break;
    case AccessibleEvent::SelectionChanged:
        // The control's checked state and the selection among its neighbours are separate events
        // to the system, so both are sent.
        Notify(EVENT_OBJECT_STATECHANGE, Control);
        Notify(EVENT_OBJECT_SELECTION, Control);
        break;
    case AccessibleEvent::NameChanged:
        Notify(EVENT_OBJECT_NAMECHANGE, Control);
        break;
    case AccessibleEvent::StateChanged:
        Notify(EVENT_OBJECT_STATECHANGE, Control);
        break;
    case AccessibleEvent::BoundsChanged:
        Notify(EVENT_OBJECT_LOCATIONCHANGE, Control);
        break;
    case AccessibleEvent::ChildrenChanged:
        if (Control != nullptr)
            Notify(EVENT_OBJECT_SHOW, Control);
        // Sent for the form in either case, since one child coming or going shifts the numbers of
        // those after it.
        Notify(EVENT_OBJECT_REORDER, nullptr);
        break;
    case AccessibleEvent::ControlGone:
        // Forgotten here, or a default action already posted would reach a control that no longer
        // exists.
        if (m_Chosen == Control)
            m_Chosen = nullptr;
        Drop(Control);
        Notify(EVENT_OBJECT_REORDER, nullptr);
        break;
    case AccessibleEvent::Announcement:
        Notify(EVENT_SYSTEM_ALERT, Control);
        break;
    }
}

void Win32FormAccessibility::Notify(DWORD Event, TControl* Control) const
{
    // A window not on the screen (one being made, or a form hosted inside another program) is
    // read afresh once it shows: no screen reader hears of its changes before.
    if (!IsWindowVisible(m_Window))
        return;
    if (Control == nullptr) {
        NotifyWinEvent(Event, m_Window, OBJID_CLIENT, CHILDID_SELF);
        return;
    }
    // A windowless control is its place among the children; one no longer listed has none.
    const std::vector<Win32AccessibleChild> children = Children();
    // Numbers start at 1 because CHILDID_SELF is 0: the windowless child at index 2 is announced
    // as 3. A child with its own window is announced as that window itself. The place is worked
    // out anew for each event, as it may have shifted since the last.
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i].Control != Control)
            continue;
        if (children[i].Window != nullptr)
            NotifyWinEvent(Event, children[i].Window, OBJID_CLIENT, CHILDID_SELF);
        else
            NotifyWinEvent(Event, m_Window, OBJID_CLIENT, static_cast<LONG>(i) + 1);
        return;
    }
}
