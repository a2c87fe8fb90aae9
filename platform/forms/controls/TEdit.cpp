/*
 * Keeps the text and the window system's field in step: SetText passes the program's text down,
 * TextEdited takes the user's edits and runs OnChange.
 */
#include "TEdit.h"

#include "EventDispatch.h"
#include "FormsBackend.h"

TCustomEdit::TCustomEdit(TForm* Owner, bool MultiLine)
    : TControl(Owner)
    , m_MultiLine(MultiLine)
{
    SetWindowPeer(FormsBackend().CreateEditPeer(*this));
}

IEditPeer& TCustomEdit::EditPeer() const { return static_cast<IEditPeer&>(*WindowPeer()); }

void TCustomEdit::SetText(const std::string& Text)
{
    if (m_Text == Text)
        return;
    m_Text = Text;
    EditPeer().TextChanged();
}

void TCustomEdit::Select(int Start, int Length) { EditPeer().Select(Start, Length); }

void TCustomEdit::TextEdited(const std::string& Text)
{
    // SetText stores the text before telling the peer, so a peer that reports the same text back
    // stops here and OnChange does not run.
    if (m_Text == Text)
        return;
    m_Text = Text;
    DispatchEvent(*this, [this] {
        if (OnChange)
            OnChange(this);
    });
}
