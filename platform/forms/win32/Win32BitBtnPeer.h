#pragma once

#include "ButtonFace.h"
#include "Peers.h"
#include "TextLayout.h"
#include "Win32NativePeers.h"

class TBitBtn;

// A glyph button as a real push button, a child window of its form's window, owner-drawn in the
// classic look: the system's frame raised or pushed, the button's face passes
// (ButtonFacePasses) over its neutral layout, a dotted focus mark while it has the focus. Space
// presses it as every push button does; Enter goes to the button, Tab to its form.
class Win32BitBtnPeer final : public Win32NativePeer<IWindowPeer> {
public:
    explicit Win32BitBtnPeer(TBitBtn& Button);

    // The owner-drawn face shows the enabled state itself.
    void EnabledChanged() override;

    // The peer of a button window; null for any other window.
    static Win32BitBtnPeer* Of(HWND Window);
    // From the form's window: WM_DRAWITEM, and BN_CLICKED as every native window's command.
    void Draw(const DRAWITEMSTRUCT& Item);
    void Command(WORD Notification) override;
    // Draws the face as the window now shows it into Context at Box, for a picture of the form.
    void PaintInto(HDC Context, const RECT& Box);

private:
    void DrawButton(HDC Context, const RECT& Box, bool Pushed, bool Focused);
    void DrawFace(HDC Context, const RECT& Box, const ButtonFace& Face, const TextLine& Caption,
        const ButtonFacePass& Pass);

    TBitBtn& m_Button;
};

// The window of a button, for tests that drive it.
HWND Win32ButtonOf(const TBitBtn& Button);
