#pragma once

#include "Peers.h"
#include "TControl.h"

#include <string>

// A text field of the window system's own (its undo, clipboard, input methods and screen reader
// support included) holding UTF-8 text. The user's edits come up from the peer (TextEdited) and
// run OnChange; a text set by the program runs nothing, and the text it holds already changes
// nothing, so that a control and a document never echo each other.
class TCustomEdit : public TControl {
public:
    const std::string& Text() const { return m_Text; }
    void SetText(const std::string& Text);
    // Whether the field takes several lines (TMemo) or one (TEdit).
    bool MultiLine() const { return m_MultiLine; }
    // Selects Length characters (Unicode ones, counted from 0) from Start and takes the focus.
    void Select(int Start, int Length);
    bool Windowless() const override { return false; }
    bool TabStop() const override { return true; }

    // From the peer: the user changed the text to Text.
    void TextEdited(const std::string& Text);

    TNotifyEvent OnChange;

protected:
    TCustomEdit(TForm* Owner, bool MultiLine);

private:
    IEditPeer& EditPeer() const;

    std::string m_Text;
    bool m_MultiLine;
};

// One line of text.
class TEdit : public TCustomEdit {
public:
    explicit TEdit(TForm* Owner)
        : TCustomEdit(Owner, false)
    {
    }
};

// Several lines of text, wrapped at the field's width.
class TMemo : public TCustomEdit {
public:
    explicit TMemo(TForm* Owner)
        : TCustomEdit(Owner, true)
    {
    }
};
