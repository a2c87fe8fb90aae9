#pragma once

#include "Accessibility.h"
#include "Graphics.h"
#include "ProgramText.h"

#include <functional>
#include <string>
#include <vector>

// What a backend makes for each control. The control holds its state and decides what the screen
// must show again; the peer reads the state back and draws it with the window system's own
// drawing, and turns the window system's input into the reports below. No peer ever calls into
// the program's code but through the control. Every call comes on the event loop's thread; a call
// may lead the peer to report upward before it returns (a window shown under the pointer reports
// an Enter, a window given the focus reports it), and the report may lead to further calls.
//
// What a peer reports upward, and when:
// - Pointer (form peers, TForm::PointerInput, client coordinates): an Enter before the first
//   Move over the client area; no Move at the position last reported (a window system that
//   repeats it when windows come and go drops it); Press, Release and DoubleClick with their
//   button (the second press of a double click is the DoubleClick, not a Press); a left press
//   captures the pointer until the left release, so that movements outside the window still come
//   (the right and middle buttons capture nothing); a Leave when the pointer leaves the client
//   area, held back while captured and sent right after a captured release outside it. A form
//   peer keeps these by feeding its window system's raw input to a PointerFilter, which reports.
// - Close (form peers, TForm::CloseRequested): the user asked the window to close (its frame's
//   close button, the system menu, the taskbar). The peer only reports it: the form hides the
//   window and the application decides whether the event loop ends.
// - Keys (TForm::KeyPressed): Tab and Shift+Tab from the form's window or a control's window, and
//   whenever the window system itself wants the focus moved on (it answers whether a tab stop
//   took it); Enter from a focused windowed control's window (TControl::KeyPressed, which a
//   button takes and presses itself with; any other leaves it to the window). Space on a focused
//   button is the button window's own, as the system's push button has it: pushed while Space is
//   held, a click reported on release. The digits (main row and keypad) and the four arrows,
//   pressed with no Ctrl, Alt or system key held: from the form's window (TForm::KeyPressed) and
//   from a focused windowed control's window (TControl::KeyPressed, which a button passes on to
//   the form and a text field or a list leaves to its window).
// - Focus (TForm::FocusReported): a windowed control's window took or lost the keyboard focus
//   (a left press on it, or the window system moving it), so that the form knows its owner.
// - Clicks (TBitBtn::Click, TButton::Click): a button's window was pressed and released, by
//   pointer or key.
// - Edits (TCustomEdit::TextEdited): the user changed a text field's text (typing, a paste, an
//   undo, an input method's commit), with the whole new text in UTF-8; never for a text the
//   program set (IEditPeer::TextChanged).
// - Menus (TMenuItem::Click): the user chose a menu item, by pointer, keys or its shortcut.
// - Choices (TRadioButton::Clicked, TCheckBox::Clicked, TListBox::ItemChosen,
//   TListView::ItemChosen): the user chose a radio button, turned a check box over, or chose a
//   list's line or a table's row, by pointer or keys; never for a choice the program made.
// The native controls (TCustomEdit, TButton, TRadioButton, TCheckBox, TListBox, TListView) report
// Tab and the focus as every windowed control does, and are drawn entirely by the window system in
// its own look.
//
// What a peer draws from, all of it computed by the toolkit: a form's peer paints its surface in
// TForm::Color and then what TForm::PaintWalk gives, its frame from FrameOf (FormFrame.h); a
// label's peer draws TLabel::TextLines in its box; a picture's peer draws TImage::Picture at its
// corner, leaving out TBitmap::SeeThroughColor when Transparent; a button's peer draws the
// system's push-button frame, then each of ButtonFacePasses over TBitBtn::Face with
// TBitBtn::ShownCaption and the glyph (its see-through colour left out), and its focus mark
// ButtonFocusInset inside its edge; a form picture's peer (TFormPicture) fills its box with
// clBtnFace, draws TFormPicture::Picture MarginLeft pixels in from its left edge, at 1:1 or, when
// Scale is below 100, smoothed down to ShownSize, and fills the polygon of TFormPicture::Overlay in
// its colour over it.

// A picture decoded by the backend; every pixel opaque.
class IBitmap {
public:
    virtual ~IBitmap() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // The colour of the pixel at X, Y (from the top-left corner, inside the picture).
    virtual TColor PixelAt(int X, int Y) const = 0;
};

// The backend's half of one control. A windowless control (label, picture) needs nothing more:
// its form's peer draws it when it paints (TForm::PaintWalk), and the control asks that peer
// itself for every repaint (IFormPeer::InvalidateArea).
class IControlPeer {
public:
    virtual ~IControlPeer() = default;
};

// The peer of a control that is a window of the backend's own (a button, a form).
class IWindowPeer : public IControlPeer {
public:
    // Something the control shows has changed: draw it again at the next paint.
    virtual void Invalidate() = 0;
    // The control's box moved or changed size; Old is where it was. The new box is read back.
    virtual void BoundsChanged(const TRect& Old) = 0;
    // Visible changed, or the control was given its parent: show or hide the window, a child of
    // its form's window.
    virtual void VisibleChanged() = 0;
    // Enabled changed: a disabled window takes no input, and the window system hands the pointer
    // to the form behind it; a disabled window that had the focus loses it.
    virtual void EnabledChanged() = 0;
    // The form's tab walk gives this window the keyboard focus (a form's peer needs nothing here).
    // The focus report it may cause is the form's own choice told back.
    virtual void TakeFocus() { }
};

// The peer of a native control with a caption (TButton, TRadioButton): UTF-8, "&" before the
// access key as the window system shows it.
class ICaptionPeer : public IWindowPeer {
public:
    // The caption changed: show it.
    virtual void CaptionChanged() = 0;
};

// The peer of a radio button: the window system's own, grouped by the toolkit (TRadioButton
// unchecks the others itself), so that the window system's own grouping must stay off.
class ICheckPeer : public ICaptionPeer {
public:
    // TRadioButton::Checked changed by the program: show it, reporting nothing.
    virtual void CheckedChanged() = 0;
};

// The peer of a text field (TCustomEdit): the window system's own, one line or several
// (MultiLine, wrapped at its width), with its own undo, clipboard and input methods.
class IEditPeer : public IWindowPeer {
public:
    // TCustomEdit::Text changed by the program: show it, reporting nothing; the undo history
    // may start again.
    virtual void TextChanged() = 0;
    // Selects Length Unicode characters from Start (counted from 0, clamped to the text) and
    // takes the keyboard focus (a focus report follows, as for TakeFocus).
    virtual void Select(int Start, int Length) = 0;
};

// The peer of a list (TListBox): the window system's own, scrolled to keep the chosen line in
// view.
class IListPeer : public IWindowPeer {
public:
    // TListBox::Items changed: show them, and the choice as ItemIndex gives it, reporting nothing.
    virtual void ItemsChanged() = 0;
    // TListBox::ItemIndex changed by the program: show it, reporting nothing.
    virtual void ItemIndexChanged() = 0;
};

// The peer of a table (TListView): the window system's own list view in its report look, a row
// chosen whole, the headings not clickable, scrolled to keep the chosen row in view.
class IListViewPeer : public IWindowPeer {
public:
    // TListView::Columns changed: show the headings and widths; the rows are shown again.
    virtual void ColumnsChanged() = 0;
    // TListView::Rows changed: show them, and the choice as ItemIndex gives it, reporting nothing.
    virtual void RowsChanged() = 0;
    // TListView::ItemIndex changed by the program: show it, reporting nothing.
    virtual void ItemIndexChanged() = 0;
};

// The peer of a menu bar (TMainMenu): the window system's own, shown by the form peer of the form
// given it (IFormPeer::MenuChanged), its items' shortcuts taken wherever the focus is in that
// form's window; a chosen item is reported (TMenuItem::Click). Until then it shows nowhere.
class IMenuPeer : public IControlPeer {
public:
    // The items changed (TMainMenu::Items and their submenus): show them all again.
    virtual void ItemsChanged() = 0;
};

// The peer of a form: a top-level window whose client area shows the form's windowless controls
// (drawn in the order TForm::PaintWalk gives), and which turns the window system's pointer, keys
// and close requests into the form's reports (above).
class IFormPeer : public IWindowPeer {
public:
    // Repaint Area (client coordinates) at the next paint; an empty area repaints nothing. The
    // paint itself comes later, from the event loop, never inside this call.
    virtual void InvalidateArea(const TRect& Area) = 0;
    // The caption changed: show TForm::Caption, UTF-8 whatever text the form was given.
    virtual void CaptionChanged() = 0;
    // The surface's colour: repaint it all.
    virtual void ColorChanged() = 0;
    // The frame and the caption bar's buttons, as FrameOf gives them for the form's BorderStyle
    // and BorderIcons; the client area keeps its size.
    virtual void BorderChanged() = 0;
    // TForm::Menu changed: its peer's bar shows above the client area, outside it, in the
    // window's own frame (none when null; the bar shown before goes from the window). The client
    // area keeps its size and its coordinates: the window grows by the bar, and what the client
    // area shows, reports and renders stays where it was.
    virtual void MenuChanged() = 0;
    // The text a taskbar or window list shows for the window (UTF-8); the caption stays its own.
    // Called once, for the main form, before it is shown.
    virtual void SetIconText(const std::string& Text) = 0;
    // Shows the window on the screen, makes it the active one, and paints it before returning
    // where the window system allows.
    virtual void Show() = 0;
    // Takes the window and its hint off the screen; the window stays until the peer goes.
    virtual void Hide() = 0;
    virtual bool Showing() const = 0;
    // The client area as the window paints it, its windowed controls included, drawn off the
    // screen by the window's own painting code whether the window is shown or not; empty for a
    // window of no size. For a host that shows the form inside its own window, and for pictures.
    virtual TPixelBuffer Render() const = 0;
    // The same picture drawn into Picture, whose memory a backend may keep when the size holds,
    // for a host that shows the form again and again; the top byte of each pixel is left as the
    // backend paints it (0 or 0xFF), as no screen shows it.
    virtual void RenderInto(TPixelBuffer& Picture) const { Picture = Render(); }
    // Only Areas of Picture drawn again, for a host that holds the form's picture at its size and
    // knows that nothing else of the form changed; the whole picture when the size differs.
    virtual void RenderAreasInto(TPixelBuffer& Picture, const std::vector<TRect>& Areas) const
    {
        (void)Areas;
        RenderInto(Picture);
    }
    // Where the pointer is now, in the client area; false when it is not over the client area.
    virtual bool PointerPosition(int& X, int& Y) const = 0;
    // Shows Text (read with Utf16FromProgramText) in a hint window near the client point X, Y
    // (below the pointer), until HideHint or the next ShowHint. The hint's clock is the form's
    // (HintClock): the backend neither hides the hint by itself nor follows the pointer.
    virtual void ShowHint(const ProgramText& Text, int X, int Y) = 0;
    // Takes the hint off the screen at once; nothing when none shows.
    virtual void HideHint() = 0;
    // What a screen reader is told changed in the form (Accessibility.h), Control null for the
    // form itself; the model is read back from TForm::AccessibleChildren and
    // TControl::Accessible. Called as the change happens, inside the program's handler; a backend
    // without a screen reader's interface leaves it.
    virtual void AccessibilityChanged(AccessibleEvent Event, TControl* Control)
    {
        (void)Event;
        (void)Control;
    }
};

// A single-shot timer of the backend's event loop. Its callback runs from the event loop, never
// inside Start or Stop, and at most once per Start.
class ITimer {
public:
    virtual ~ITimer() = default;
    // (Re)starts it: the callback runs once Milliseconds (0 or more) have passed.
    virtual void Start(int64_t Milliseconds) = 0;
    // Nothing runs until the next Start.
    virtual void Stop() = 0;
};
