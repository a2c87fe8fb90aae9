#pragma once

#include "FormDescription.h"
#include "PointerRouting.h"
#include "TControl.h"
#include "TFont.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class IErrorSink;
class IFormPeer;
class TMainMenu;

// A top-level window whose client area has a fixed size, built from its stored description.
// The program's form publishes its controls and handlers by name; loading binds them. It owns
// its controls, draws its windowless ones through their peers in the order they were made (a
// later one above an earlier one), and routes the pointer among them (PointerRouter): movement
// over the form's own surface goes to OnMouseMove.
class TForm : public TControl {
public:
    TForm();
    ~TForm() override;

    // The description this form class was laid out with.
    virtual const FormDescription& StoredDescription() const = 0;
    // Loads the window's settings, creates the controls in order and binds the handlers.
    void LoadDescription(const FormDescription& Description);
    // Runs OnCreate through the event dispatch, so an exception in it is reported, not thrown.
    void DoCreate();
    // What making a form does once it has its sink: its stored description loaded, then OnCreate
    // run, each through the event dispatch.
    void CreateFromDescription();

    // Where the exceptions that leave this form's handlers and its controls' go: the application
    // that made it, or the host that holds it; none (null) reports them to the standard error
    // stream. Set before the form is loaded; the sink outlives the form.
    IErrorSink* ErrorSink() const { return m_ErrorSink; }
    void SetErrorSink(IErrorSink* Sink) { m_ErrorSink = Sink; }

    // The caption as the title bar shows it, in UTF-8 whichever text it was given in.
    const std::string& Caption() const { return m_Caption; }
    // The program's own text, as every text of the stored descriptions.
    void SetCaption(const ProgramText& Caption);
    // UTF-8, for a program whose texts are UTF-8 (the native controls').
    void SetCaption(const std::string& Caption);
    TColor Color() const { return m_Color; }
    void SetColor(TColor Color);
    TFont& Font() { return m_Font; }
    const TFont& Font() const { return m_Font; }
    int ClientWidth() const { return Width(); }
    int ClientHeight() const { return Height(); }
    void SetClientSize(int Width, int Height);
    TFormBorderStyle BorderStyle() const { return m_BorderStyle; }
    void SetBorderStyle(TFormBorderStyle Style, TBorderIcons Icons);
    TBorderIcons BorderIcons() const { return m_BorderIcons; }
    // The menu bar, which the form owns: shown above the client area, outside it, so that the
    // client area keeps its size and its coordinates (a layout starts at 0); null takes it away.
    void SetMenu(std::unique_ptr<TMainMenu> Menu);
    TMainMenu* Menu() const { return m_Menu.get(); }
    // The outer top-left corner of the window on the screen.
    void SetPosition(int Left, int Top);
    // Shows the window and makes it the active one.
    void Show();
    bool Showing() const override;
    // Hides the window; the application's event loop ends when this is its main form.
    void Close();
    // From the peer: the user asked the window to close. A form that must ask first (a document
    // with unsaved changes) closes itself later, or stays.
    virtual void CloseRequested() { Close(); }

    // The controls it owns, in the order they were made.
    const std::vector<TControl*>& Controls() const { return m_Controls; }
    // The topmost visible, enabled, windowless control of this form whose box holds X, Y; null
    // for the form's own surface.
    TControl* ControlAt(int X, int Y) const;
    // Pointer input on the client area, from the peer.
    void PointerInput(const TPointerReport& Report);
    // Controls came, went or changed visibility: the hover follows the resting pointer.
    void ControlsChanged();
    // A paint of Dirty (client coordinates), for the peer to draw in this order, a later one
    // above an earlier one: each visible windowless control of this form whose box meets Dirty,
    // with its box, to which the peer clips and from whose top-left corner it draws; with
    // Windowed the windowed ones too, in the same order, for a picture of the whole client area.
    void PaintWalk(const TRect& Dirty, bool Windowed,
        const std::function<void(TControl& Control, const TRect& Box)>& Draw) const;

    // From the peers: Tab and Shift+Tab walk the tab stops (Enter is a button's); true when a
    // tab stop took the focus. Any other key goes to OnKeyDown; true when it took the key.
    bool KeyPressed(TKey Key) override;
    // From a windowed control's peer: its window took (Focused) or lost the keyboard focus.
    void FocusReported(TControl& Control, bool Focused);
    // The control whose window has the keyboard focus; null for the form's own window.
    TControl* FocusedControl() const { return m_Focused; }
    // The visible, enabled tab stops parented here, in TabOrder (equal ones as they were made).
    std::vector<TControl*> TabStops() const;
    // Gives the focus to the tab stop after the focused one (before it, Backwards), round the
    // end; from the first (last) when none has it. False when there is no tab stop.
    bool FocusNext(bool Backwards);

    // The controls a screen reader is told about, in reading order: each visible control
    // parented here whose role is not None, top to bottom, then left to right (made first first
    // where two start at one place).
    std::vector<AccessibleNode> AccessibleChildren() const;
    // Tells the peer what changed for a screen reader (Control null: the form).
    void TellAccessibility(AccessibleEvent Event, TControl* Control);
    // The control's name is news: a screen reader reads it out now, the focus staying.
    void Announce(TControl& Control) { TellAccessibility(AccessibleEvent::Announcement, &Control); }

    IFormPeer& FormPeer() const { return *m_FormPeer; }

    TNotifyEvent OnCreate;
    TMouseMoveEvent OnMouseMove;
    // A digit or an arrow from anywhere in the window that no control took (a text field takes
    // its own).
    TKeyEvent OnKeyDown;

protected:
    // The form's published fields and methods; an unknown name is a fault of the description.
    virtual void BindComponent(const std::string& Name, TControl& Control);
    virtual TNotifyEvent NotifyHandler(const std::string& Name);
    virtual TMouseMoveEvent MouseMoveHandler(const std::string& Name);

private:
    friend class TControl;
    void AddControl(TControl& Control);
    void RemoveControl(TControl& Control);
    void Deliver(TControl* Receiver, const TPointerReport& Report);
    // The focus's owner changed: the peer hears of it once.
    void SetFocused(TControl* Control);
    void Hover(const PointerRouter::Route& Route, int X, int Y);

    void CreateLabel(const LabelDescription& Description);
    void CreateBitBtn(const BitBtnDescription& Description);
    void CreateImage(const ImageDescription& Description);

    std::string m_Caption;
    TColor m_Color = clBtnFace;
    TFont m_Font;
    TFormBorderStyle m_BorderStyle = bsSizeable;
    TBorderIcons m_BorderIcons = biSystemMenu | biMinimize | biMaximize;
    std::vector<TControl*> m_Controls;
    std::unique_ptr<TMainMenu> m_Menu;
    PointerRouter m_Router;
    IFormPeer* m_FormPeer = nullptr;
    IErrorSink* m_ErrorSink = nullptr;
    TControl* m_Focused = nullptr;
    bool m_Destroying = false;
};

// Applies a stored font to a control's font.
void ApplyFont(TFont& Font, const FontDescription& Description);

// Makes Parent the control's parent: a label takes the parent's font and colour where it follows
// them.
void SetParent(TControl& Control, TForm& Parent);
