#include "WebFormPeer.h"

#include "FormFrame.h"
#include "TBitBtn.h"
#include "TForm.h"
#include "TLabel.h"
#include "WebBackend.h"
#include "WebPeers.h"
#include "WebText.h"

#include <cstdlib>

namespace {
constexpr int TabKey = 9;
constexpr int EnterKey = 13;
constexpr int SpaceKey = 32;

// The form's key for the page's code of an arrow (37 to 40) or a digit (48 to 57).
bool FormKeyOf(int Code, TKey& Key)
{
    if (Code >= '0' && Code <= '9') {
        Key = DigitKey(Code - '0');
        return true;
    }
    constexpr TKey arrows[] = { TKey::Left, TKey::Up, TKey::Right, TKey::Down };
    if (Code < 37 || Code > 40)
        return false;
    Key = arrows[Code - 37];
    return true;
}

TMouseButton ButtonOf(int Button)
{
    switch (Button) {
    case 1:
        return TMouseButton::mbMiddle;
    case 2:
        return TMouseButton::mbRight;
    default:
        return TMouseButton::mbLeft;
    }
}

TShiftState ShiftOf(const WebPage::Event& Event)
{
    TShiftState shift = 0;
    if ((Event.Modifiers & 1) != 0)
        shift |= ssShift;
    if ((Event.Modifiers & 2) != 0)
        shift |= ssAlt;
    if ((Event.Modifiers & 4) != 0)
        shift |= ssCtrl;
    if ((Event.Buttons & 1) != 0)
        shift |= ssLeft;
    if ((Event.Buttons & 2) != 0)
        shift |= ssRight;
    if ((Event.Buttons & 4) != 0)
        shift |= ssMiddle;
    return shift;
}
}

WebFormPeer::WebFormPeer(TForm& Form)
    : m_Form(Form)
    , m_Filter([&Form](const TPointerReport& Report) { Form.PointerInput(Report); },
          [&Form] {
              return TSize { Form.ClientWidth(), Form.ClientHeight() };
          })
{
    m_Filter.OnCaptureChanged = [](bool Captured) { WebPage::CapturePointer(Captured); };
    WebBackend().FormMade(*this);
}

WebFormPeer::~WebFormPeer()
{
    WebPage::HideHint();
    WebBackend().FormGone(*this);
}

void WebFormPeer::Invalidate() { WebBackend().RepaintSoon(); }

void WebFormPeer::BoundsChanged(const TRect&)
{
    WebPage::SetClientSize(m_Form.ClientWidth(), m_Form.ClientHeight());
    Invalidate();
}

void WebFormPeer::CaptionChanged() { WebPage::SetCaption(m_Form.Caption()); }

void WebFormPeer::BorderChanged()
{
    const FormFrame frame = FrameOf(m_Form.BorderStyle(), m_Form.BorderIcons());
    WebPage::SetFrame(frame.Caption, frame.SystemMenu);
}

void WebFormPeer::SetIconText(const std::string& Text) { WebPage::SetTitle(Text); }

void WebFormPeer::Show()
{
    m_Showing = true;
    WebPage::ShowWindow();
    Invalidate();
}

void WebFormPeer::Hide()
{
    m_Showing = false;
    WebPage::HideHint();
    WebPage::HideWindow();
}

void WebFormPeer::CloseRequested() { m_Form.CloseRequested(); }

// Drawn onto the canvas by the same code as every frame, then read back; the canvas shows it
// at the next paint either way.
TPixelBuffer WebFormPeer::Render() const
{
    TPixelBuffer picture;
    if (m_Form.ClientWidth() <= 0 || m_Form.ClientHeight() <= 0)
        return picture;
    picture.Width = m_Form.ClientWidth();
    picture.Height = m_Form.ClientHeight();
    picture.Pixels.resize(static_cast<size_t>(picture.Width) * static_cast<size_t>(picture.Height));
    PaintClientArea();
    WebPage::ReadPixels(picture.Pixels.data(), picture.Width, picture.Height);
    WebBackend().RepaintSoon();
    return picture;
}

bool WebFormPeer::PointerPosition(int& X, int& Y) const
{
    X = m_PointerX;
    Y = m_PointerY;
    return m_PointerInside;
}

void WebFormPeer::ShowHint(const ProgramText& Text, int X, int Y)
{
    WebPage::ShowHint(Utf8FromProgramText(Text), X, Y);
}

void WebFormPeer::HideHint() { WebPage::HideHint(); }

void WebFormPeer::AccessibilityChanged(AccessibleEvent Event, TControl* Control)
{
    m_Accessible.Changed(Event, Control, m_Showing);
}

void WebFormPeer::Accessible(const WebPage::Event& Event)
{
    // The focus went on to the page's other elements, as to another window on the desktop.
    if (Event.Report == WebPage::Event::Focus && Event.A == 0) {
        if (m_Focused != nullptr && m_Captured == nullptr)
            m_Focused->SetPushed(false);
        Focus(nullptr);
        return;
    }
    TControl* control = m_Accessible.ControlOf(Event.A);
    if (control == nullptr || !control->Visible() || !control->Enabled())
        return;
    auto* button = dynamic_cast<WebBitBtnPeer*>(control->Peer());
    if (Event.Report == WebPage::Event::Focus) {
        if (button != nullptr && button->Active())
            Focus(button);
        return;
    }
    if (Event.Report != WebPage::Event::Activate)
        return;
    if (button != nullptr && button->Active() && m_Captured == nullptr) {
        Focus(button);
        button->Button().Click();
    } else if (auto* label = dynamic_cast<TLabel*>(control);
               label != nullptr && label->AccessibleRoleOf() == AccessibleRole::RadioButton) {
        label->Click();
    }
}

void WebFormPeer::Paint() const
{
    if (!m_Showing)
        return;
    PaintClientArea();
    WebPage::FramePainted();
}

void WebFormPeer::PaintClientArea() const
{
    const TRect client { 0, 0, m_Form.ClientWidth(), m_Form.ClientHeight() };
    WebPage::FillRect(0, 0, client.Width, client.Height, RgbOf(m_Form.Color()));
    m_Form.PaintWalk(client, true, [](TControl& Control, const TRect& Box) {
        if (const auto* drawn = dynamic_cast<const WebDrawn*>(Control.Peer())) {
            WebPage::Clip(Box.Left, Box.Top, Box.Width, Box.Height);
            drawn->Paint(Box);
            WebPage::Unclip();
        }
    });
}

WebBitBtnPeer* WebFormPeer::ButtonAt(int X, int Y) const
{
    for (auto control = m_Form.Controls().rbegin(); control != m_Form.Controls().rend();
         ++control) {
        if (!(*control)->Windowless() && (*control)->BoundsRect().Contains(X, Y)) {
            auto* button = static_cast<WebBitBtnPeer*>((*control)->Peer());
            if (button->Active())
                return button;
        }
    }
    return nullptr;
}

void WebFormPeer::Pointer(const WebPage::Event& Event)
{
    const auto kind = static_cast<TPointerKind>(Event.Report);
    m_PointerX = Event.X;
    m_PointerY = Event.Y;
    if (kind == TPointerKind::Leave) {
        m_PointerInside = false;
        if (m_Captured == nullptr)
            m_Filter.Leave();
        return;
    }
    m_PointerInside = true;
    if (m_Captured != nullptr) {
        ToButton(*m_Captured, Event);
        return;
    }
    // What the form's surface holds captured stays the form's, over a button too.
    if (WebBitBtnPeer* button = m_Filter.Captured() ? nullptr : ButtonAt(Event.X, Event.Y)) {
        m_Filter.Leave();
        if (kind == TPointerKind::Press)
            m_Filter.PressElsewhere();
        ToButton(*button, Event);
        return;
    }
    ToForm(Event);
}

void WebFormPeer::ToForm(const WebPage::Event& Event)
{
    const TMouseButton button = ButtonOf(Event.Button);
    const TShiftState shift = ShiftOf(Event);
    switch (static_cast<TPointerKind>(Event.Report)) {
    case TPointerKind::Enter:
        m_Filter.Enter(Event.X, Event.Y, shift);
        return;
    case TPointerKind::Move:
        m_Filter.Move(Event.X, Event.Y, shift);
        return;
    case TPointerKind::Press:
        m_Filter.PressAt(button, Event.X, Event.Y, shift, Event.Time);
        return;
    case TPointerKind::Release:
        m_Filter.Release(button, Event.X, Event.Y, shift);
        return;
    default:
        return;
    }
}

// The button takes the left button alone: pressed while the pointer is over it, clicked when the
// press ends there.
void WebFormPeer::ToButton(WebBitBtnPeer& Button, const WebPage::Event& Event)
{
    const auto kind = static_cast<TPointerKind>(Event.Report);
    const bool over = Button.Button().BoundsRect().Contains(Event.X, Event.Y);
    if (kind == TPointerKind::Press && Event.Button == 0) {
        m_Captured = &Button;
        WebPage::CapturePointer(true);
        Button.SetPushed(true);
        Focus(&Button);
        return;
    }
    if (m_Captured != &Button)
        return;
    if (kind == TPointerKind::Move || kind == TPointerKind::Enter) {
        Button.SetPushed(over);
        return;
    }
    if (kind == TPointerKind::Release && Event.Button == 0) {
        m_Captured = nullptr;
        WebPage::CapturePointer(false);
        Button.SetPushed(false);
        // What lies under the pointer has it again from the next movement on, as on the desktop.
        if (over)
            Button.Button().Click();
    }
}

void WebFormPeer::Key(const WebPage::Event& Event)
{
    const bool pressed = Event.A == 1;
    if (Event.Report == TabKey) {
        if (pressed)
            m_Form.KeyPressed((Event.Modifiers & 1) != 0 ? TKey::ShiftTab : TKey::Tab);
        return;
    }
    // A digit or an arrow goes to the form from the window and from the focused button alike.
    if (TKey key {}; FormKeyOf(Event.Report, key)) {
        if (!pressed)
            return;
        if (m_Focused != nullptr && m_Focused->Active())
            m_Focused->Button().KeyPressed(key);
        else
            m_Form.KeyPressed(key);
        return;
    }
    if (m_Focused == nullptr || !m_Focused->Active())
        return;
    // The push button's own keys: Enter presses it at once, Space when it is let go.
    if (Event.Report == EnterKey && pressed) {
        m_Focused->Button().KeyPressed(TKey::Enter);
    } else if (Event.Report == SpaceKey && pressed) {
        m_Focused->SetPushed(true);
    } else if (Event.Report == SpaceKey && m_Focused->Pushed() && m_Captured == nullptr) {
        m_Focused->SetPushed(false);
        m_Focused->Button().Click();
    }
}

void WebFormPeer::Focus(WebBitBtnPeer* Button)
{
    if (Button == m_Focused)
        return;
    WebBitBtnPeer* previous = m_Focused;
    m_Focused = Button;
    Invalidate();
    if (previous != nullptr)
        m_Form.FocusReported(previous->Button(), false);
    if (Button != nullptr)
        m_Form.FocusReported(Button->Button(), true);
}

void WebFormPeer::ButtonChanged(WebBitBtnPeer& Button)
{
    if (Button.Active())
        return;
    if (m_Captured == &Button) {
        m_Captured = nullptr;
        WebPage::CapturePointer(false);
    }
    if (m_Focused == &Button)
        Focus(nullptr);
}
