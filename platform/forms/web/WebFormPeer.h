#pragma once

#include "Peers.h"
#include "PointerFilter.h"
#include "WebAccessible.h"
#include "WebPage.h"

#include <cstdint>

class TForm;
class WebBitBtnPeer;

// A form as the page's window: the caption drawn by the page, the client area one canvas. It
// paints the surface and what the form's paint walk gives, buttons included, and feeds the
// page's pointer input to the form's PointerFilter, or hands a button its presses while the
// pointer is over an enabled one (a button is a window of its own on the desktop, so the form's
// surface has then lost the pointer). The page tells no double clicks: the filter's clock does. It
// keeps which button has the keyboard focus, and hands the keys on: Tab, the digits and the arrows
// to the form, Enter and Space to the focused button. Its controls are page elements for assistive
// technology too (WebAccessible), whose clicks and focus come back as the pointer's and the keys'
// would.
class WebFormPeer final : public IFormPeer {
public:
    explicit WebFormPeer(TForm& Form);
    ~WebFormPeer() override;
    WebFormPeer(const WebFormPeer&) = delete;
    WebFormPeer& operator=(const WebFormPeer&) = delete;

    void Invalidate() override;
    void BoundsChanged(const TRect& Old) override;
    void VisibleChanged() override { }
    void EnabledChanged() override { }
    void InvalidateArea(const TRect&) override { Invalidate(); }
    void CaptionChanged() override;
    void ColorChanged() override { Invalidate(); }
    void BorderChanged() override;
    // The page makes no menu bars (IFormsBackend::CreateMainMenuPeer): no form has one to show.
    void MenuChanged() override { }
    void SetIconText(const std::string& Text) override;
    void Show() override;
    void Hide() override;
    bool Showing() const override { return m_Showing; }
    TPixelBuffer Render() const override;
    bool PointerPosition(int& X, int& Y) const override;
    void ShowHint(const ProgramText& Text, int X, int Y) override;
    void HideHint() override;
    void AccessibilityChanged(AccessibleEvent Event, TControl* Control) override;

    TForm& Form() const { return m_Form; }
    // The whole client area onto the canvas, when the window shows.
    void Paint() const;
    void Pointer(const WebPage::Event& Event);
    void Key(const WebPage::Event& Event);
    void CloseRequested();
    // An element for assistive technology was activated (a radio chosen, the button pressed) or
    // focused: its control takes it as a click or the tab walk, if it takes input.
    void Accessible(const WebPage::Event& Event);
    // The elements for assistive technology in step with the form.
    void ShowAccessible() { m_Accessible.Show(); }
    // The button that has the keyboard focus; null for the form itself.
    const WebBitBtnPeer* Focused() const { return m_Focused; }
    // Gives Button (null: the form itself) the keyboard focus, and tells the form.
    void Focus(WebBitBtnPeer* Button);
    // A button shown or hidden, enabled or disabled: one that takes no input any more gives
    // back the focus and any press.
    void ButtonChanged(WebBitBtnPeer& Button);

private:
    void PaintClientArea() const;
    WebBitBtnPeer* ButtonAt(int X, int Y) const;
    void ToForm(const WebPage::Event& Event);
    void ToButton(WebBitBtnPeer& Button, const WebPage::Event& Event);

    TForm& m_Form;
    bool m_Showing = false;
    bool m_PointerInside = false;
    int m_PointerX = 0;
    int m_PointerY = 0;
    // The form's surface alone, not a button over it.
    PointerFilter m_Filter;
    WebBitBtnPeer* m_Captured = nullptr;
    WebBitBtnPeer* m_Focused = nullptr;
    WebAccessible m_Accessible { m_Form };
};
