#pragma once

#include "Accessibility.h"
#include "Win32Api.h"

#include <oleacc.h>
#include <utility>
#include <vector>

class TControl;
class TForm;
class Win32AccessibleObject;
class Win32NamedAccessible;

// One child of a form's window as a screen reader is told it: a control of the toolkit's model,
// or a native control's window that the system speaks for itself (its node's role None).
struct Win32AccessibleChild {
    // Null for a window that is no control of ours.
    TControl* Control = nullptr;
    // The child's own window; null for a control its form draws.
    HWND Window = nullptr;
    AccessibleNode Node;
};

// A form's window told to screen readers through the system's accessibility interface: its
// client area answers WM_GETOBJECT with an object of ours over the toolkit's model, each windowed
// control of the model (the bit button) with one of its own, and the model's changes become the
// system's events. Every object handed out is cut off when its control or this form goes, so that
// a screen reader holding one gets an error, never a dangling control.
class Win32FormAccessibility {
public:
    Win32FormAccessibility(TForm& Form, HWND Window);
    ~Win32FormAccessibility();
    Win32FormAccessibility(const Win32FormAccessibility&) = delete;
    Win32FormAccessibility& operator=(const Win32FormAccessibility&) = delete;

    // WM_GETOBJECT sent to the form's window (Control null) or to Control's window; 0 leaves it
    // to the system.
    LRESULT Answer(WPARAM W, LPARAM L, TControl* Control);
    // WM_GETOBJECT sent to a native control's Window: the system's object with the model's name
    // when the program gave it one; 0 leaves it to the system.
    LRESULT AnswerNative(WPARAM W, LPARAM L, TControl& Control, HWND Window);
    // The model told the form's peer of a change: the system's event for it.
    void Changed(AccessibleEvent Event, TControl* Control);

    // What the objects read back.
    HWND Window() const { return m_Window; }
    // The children in reading order; a windowless one is its position plus one to the system.
    std::vector<Win32AccessibleChild> Children() const;
    // Control's node as the model tells it now; false when the model lists it no longer.
    bool Find(const TControl& Control, Win32AccessibleChild& Child) const;
    // The object that stands for the form's client area (Control null) or for a windowed control,
    // made at the first request and kept until it goes; a new reference.
    IAccessible* ObjectOf(TControl* Control);
    // The object of a child with a window of its own: the model's, or the system's for a native
    // control's window (named as AnswerNative names it); a new reference, null when none.
    IAccessible* ObjectOfWindow(const Win32AccessibleChild& Child);
    // The default action of a control: a button pressed, an answer chosen, as a click would,
    // from the event loop once the screen reader's call has returned; false when it has none.
    bool DoDefaultAction(const Win32AccessibleChild& Child);
    // The message the form's window is posted for an answer's default action, and its handling.
    static constexpr UINT DefaultActionMessage = WM_APP + 1;
    void RunDefaultAction();

private:
    void Drop(const TControl* Control);
    void Notify(DWORD Event, TControl* Control) const;

    TForm& m_Form;
    HWND m_Window;
    // Each control's object, made at the first request. A form has a few controls: searched in
    // order, in less of the student's exe than a tree.
    std::vector<std::pair<const TControl*, Win32AccessibleObject*>> m_Objects;
    std::vector<std::pair<const TControl*, Win32NamedAccessible*>> m_Named;
    // The answer whose default action is posted; null once run or gone.
    TControl* m_Chosen = nullptr;
};

// The system's role and state bits for a node of the model.
LONG Win32AccessibleRole(AccessibleRole Role);
LONG Win32AccessibleState(const AccessibleNode& Node);
