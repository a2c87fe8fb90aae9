#pragma once

#include "ButtonFace.h"
#include "Peers.h"
#include "TextLayout.h"

#include "Win32Api.h"

class TBitBtn;

// A glyph button as a real push button, a child window of its form's window, owner-drawn in the
// classic look: the system's frame raised or pushed, the button's face passes
// (ButtonFacePasses) over its neutral layout, a dotted focus mark while it has the focus. Space
// presses it as every push button does; Enter goes to the button, Tab to its form.
class Win32BitBtnPeer final : public IWindowPeer {
public:
    explicit Win32BitBtnPeer(TBitBtn& Button);
    ~Win32BitBtnPeer() override;
    Win32BitBtnPeer(const Win32BitBtnPeer&) = delete;
    Win32BitBtnPeer& operator=(const Win32BitBtnPeer&) = delete;

    HWND Handle() const { return m_Window; }

    void Invalidate() override;
    void BoundsChanged(const TRect& Old) override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void TakeFocus() override { SetFocus(m_Window); }

    // The peer of a button window; null for any other window.
    static Win32BitBtnPeer* Of(HWND Window);
    // From the form's window: WM_DRAWITEM and BN_CLICKED.
    void Draw(const DRAWITEMSTRUCT& Item);
    void Clicked();
    // Draws the face as the window now shows it into Context at Box, for a picture of the form.
    void PaintInto(HDC Context, const RECT& Box);

private:
    static LRESULT CALLBACK ButtonProc(HWND Window, UINT Message, WPARAM W, LPARAM L);
    void DrawButton(HDC Context, const RECT& Box, bool Pushed, bool Focused);
    void DrawFace(HDC Context, const RECT& Box, const ButtonFace& Face, const TextLine& Caption,
        const ButtonFacePass& Pass);
    void ReportFocus(bool Focused);

    TBitBtn& m_Button;
    HWND m_Window = nullptr;
    WNDPROC m_ButtonProc = nullptr;
};

// The window of a button, for tests that drive it.
HWND Win32ButtonOf(const TBitBtn& Button);
