#include "TEdit.h"
#include "UnicodeText.h"
#include "WideText.h"
#include "Win32NativePeers.h"

#include <algorithm>

namespace {
// The system's multi-line edit keeps CR LF; the control's text has LF alone.
std::string WithLineEnds(const std::string& Text, bool CrLf)
{
    std::string out;
    for (char c : Text) {
        if (c == '\r')
            continue;
        if (c == '\n' && CrLf)
            out += '\r';
        out += c;
    }
    return out;
}

WPARAM Utf16Position(const std::u16string& Text, int Index)
{
    return static_cast<WPARAM>(::Utf16Position(Text, static_cast<size_t>(std::max(Index, 0))));
}
}

Win32EditPeer::Win32EditPeer(TCustomEdit& Edit)
    : Win32NativePeer(Edit, L"EDIT",
        WS_TABSTOP | WS_BORDER
            | (Edit.MultiLine() ? ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL
                                : ES_AUTOHSCROLL))
    , m_Edit(Edit)
{
}

void Win32EditPeer::TextChanged()
{
    const std::string shown = WithLineEnds(m_Edit.Text(), m_Edit.MultiLine());
    if (WindowTextOf(m_Window) != shown)
        SetWindowTextUtf8(m_Window, shown);
}

void Win32EditPeer::Select(int Start, int Length)
{
    const std::u16string text = Utf16FromUtf8(WindowTextOf(m_Window));
    SendMessageW(m_Window, EM_SETSEL, Utf16Position(text, Start),
        static_cast<LPARAM>(Utf16Position(text, Start + Length)));
    SendMessageW(m_Window, EM_SCROLLCARET, 0, 0);
    SetFocus(m_Window);
}

void Win32EditPeer::Command(WORD Notification)
{
    if (Notification == EN_CHANGE)
        m_Edit.TextEdited(WithLineEnds(WindowTextOf(m_Window), false));
}
