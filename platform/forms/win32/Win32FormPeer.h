#pragma once

#include "Graphics.h"
#include "Peers.h"

#include "Win32Api.h"
#include "Win32FirstFrameProbe.h"
#include "Win32FormAccessibility.h"
#include "Win32HintWindow.h"
#include "Win32PointerInput.h"
#include <memory>
#include <string>

class TControl;
class TForm;

// A form as a top-level window owned by the application's window: WS_CAPTION and the system menu
// for a single frame, its outer corner at the form's Left, Top and its client area the form's
// size. It paints the windowless controls through their peers, in the form's order, into one
// off-screen bitmap, in the order of the form's paint walk, and feeds every mouse message to the
// form's pointer filter (Win32PointerInput), whose reports the form routes; Tab and the close
// request go to the form, which hides the window (the application ends the event loop with its main
// form); WM_GETOBJECT is answered with the form's accessibility model. The window itself goes with
// the peer.
class Win32FormPeer final : public IFormPeer {
public:
    Win32FormPeer(TForm& Form, HWND Owner);
    ~Win32FormPeer() override;
    Win32FormPeer(const Win32FormPeer&) = delete;
    Win32FormPeer& operator=(const Win32FormPeer&) = delete;

    HWND Handle() const { return m_Window; }

    void Invalidate() override;
    // Repaints the part of the client area a control covers (client coordinates).
    void InvalidateArea(const TRect& Area) override;
    void BoundsChanged(const TRect& Old) override;
    void VisibleChanged() override { }
    void EnabledChanged() override { }
    void CaptionChanged() override;
    void ColorChanged() override;
    void BorderChanged() override;
    void MenuChanged() override;
    // The taskbar button is the application window's: it takes the text.
    void SetIconText(const std::string& Text) override;
    void Show() override;
    void Hide() override;
    bool Showing() const override;
    // A DIB section painted by PaintArea (Win32FormPeerRender.cpp).
    TPixelBuffer Render() const override;
    bool PointerPosition(int& X, int& Y) const override;
    void ShowHint(const ProgramText& Text, int X, int Y) override;
    void HideHint() override;
    // The system's accessibility events for the model's changes (Win32FormAccessibility).
    void AccessibilityChanged(AccessibleEvent Event, TControl* Control) override;
    // What a screen reader is told of the window, for its controls' windows to answer with; null
    // while the window is made or goes.
    Win32FormAccessibility* Accessibility() { return m_Accessibility.get(); }

    // Draws Area of the client area into Context (client coordinates) as WM_PAINT does: the
    // surface and the windowless controls, then, with Children, the buttons through their own
    // drawing, for a picture of a window that may be hidden.
    void PaintArea(HDC Context, const RECT& Area, bool Children) const;

    static void RegisterWindowClass();

private:
    static LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM W, LPARAM L);
    LRESULT Handle(UINT Message, WPARAM W, LPARAM L);
    void Paint();
    void Place();
    DWORD Style() const;

    TForm& m_Form;
    HWND m_Window = nullptr;
    Win32HintWindow m_Hint;
    Win32PointerInput m_Pointer;
    Win32FirstFrameProbe m_FirstFrame;
    std::unique_ptr<Win32FormAccessibility> m_Accessibility;
};

// The peer of a control that its form draws.
class Win32WindowlessPeer : public IControlPeer {
public:
    // Draws the control into Context, whose clip is the control's box, at Box (client
    // coordinates).
    virtual void Paint(HDC Context, const RECT& Box) = 0;
};

// The window of a form, for tests that drive it and read it back.
HWND Win32WindowOf(const TForm& Form);
