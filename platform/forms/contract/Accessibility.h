#pragma once

#include "Graphics.h"

#include <string>

class TControl;

// What a screen reader is told about the controls a form draws itself: the toolkit keeps the
// model (TControl::Accessible, TForm::AccessibleChildren) and tells the form's peer what changed
// (IFormPeer::AccessibilityChanged); a backend only translates it into its system's own
// accessibility interface, and never guesses a role from a colour or a position.

// What a control is to a screen reader.
enum class AccessibleRole {
    // Not told about: a control the window system speaks for itself (a native control), or one
    // marked so.
    None,
    // A text that names or states something (a question); read, not operated.
    StaticText,
    // One choice of a group (AccessibleNode::Group), of which at most one is checked; chosen by
    // the program's own keys or the pointer, not by the window system.
    RadioButton,
    // A button the keyboard focus can reach; Enter or Space presses it.
    PushButton,
    // A picture, its name the text that stands for it (its hint).
    Image,
    // A passage of plain text that is neither a control's label nor a question (a credit line).
    Text,
};

struct AccessibleStates {
    // A radio button's choice is this one.
    bool Checked = false;
    // It takes input; a disabled button shows greyed.
    bool Enabled = true;
    // The keyboard focus may go to it (Tab walks it), whether or not it is enabled now.
    bool Focusable = false;
    // It has the keyboard focus now.
    bool Focused = false;
    bool operator==(const AccessibleStates&) const = default;
};

// One control as a screen reader is told it. The pointers are the form's own controls, valid until
// the form's peer is told AccessibleEvent::ControlGone for them; a backend may key what it makes
// per control on them.
struct AccessibleNode {
    TControl* Control = nullptr;
    AccessibleRole Role = AccessibleRole::None;
    // UTF-8: its text as drawn ("&" prefixes resolved, spaces at either end dropped), or the name
    // the program gave it.
    std::string Name;
    // A radio button's group: the control whose name names the group (the question); null when
    // the control is in none.
    TControl* Group = nullptr;
    // The control that labels this one, whose name is this one's name too; null when none does.
    TControl* LabelledBy = nullptr;
    AccessibleStates States;
    // In the form's client coordinates.
    TRect Box;
};

// What the form's peer is told, with the control it concerns (null: the form itself).
enum class AccessibleEvent {
    // The keyboard focus went to the control, or to the form's own window (null).
    FocusMoved,
    // The control became the checked one of its group (the one before it was told StateChanged).
    SelectionChanged,
    // The control's name changed (a new question's text and answers, a new button caption).
    NameChanged,
    // Another of the control's states changed (enabled, checked off).
    StateChanged,
    // The control's box moved or changed size.
    BoundsChanged,
    // The form's list of children changed: the control came, was shown or was hidden. Read
    // TForm::AccessibleChildren again.
    ChildrenChanged,
    // The control is being destroyed: drop what was made for it and read nothing of it; it is
    // out of the list already.
    ControlGone,
    // The control's name is news to be read out now, the focus staying where it is (a question
    // just shown, the result just shown).
    Announcement,
};
