#include "WebFormPeer.h"

#include "TBitBtn.h"
#include "TForm.h"
#include "WebBackend.h"
#include "WebPeers.h"
#include "WebText.h"

#include <cstdlib>

namespace {
constexpr int TabKey = 9;
constexpr int EnterKey = 13;
constexpr int SpaceKey = 32;
// The classic desktop's double click: a second press within half a second and two pixels.
constexpr int32_t DoubleClickTime = 500;
constexpr int DoubleClickReach = 2;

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
{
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

void WebFormPeer::CaptionChanged() { WebPage::SetCaption(Utf8FromProgramText(m_Form.Caption())); }

void WebFormPeer::SetIconText(const std::string& Text) { WebPage::SetTitle(Text); }

void WebFormPeer::Show()
{
    m_Showing = true;
    WebPage::ShowWindow();
    Paint();
}

bool WebFormPeer::PointerPosition(int& X, int& Y) const
{
    X = m_PointerX;
    Y = m_PointerY;
    return m_PointerInside;
}

void WebFormPeer::ShowHint(const std::string& Text, const TRect&, int X, int Y)
{
    WebPage::ShowHint(Utf8FromProgramText(Text), X, Y);
}

void WebFormPeer::HideHint() { WebPage::HideHint(); }

void WebFormPeer::Paint() const
{
    if (!m_Showing)
        return;
    WebPage::FillRect(0, 0, m_Form.ClientWidth(), m_Form.ClientHeight(), RgbOf(m_Form.Color()));
    for (const TControl* control : m_Form.Controls()) {
        if (!control->Visible() || !control->Windowless())
            continue;
        const TRect& box = control->BoundsRect();
        WebPage::Clip(box.Left, box.Top, box.Width, box.Height);
        static_cast<const WebWindowlessPeer*>(control->Peer())->Paint();
        WebPage::Unclip();
    }
    for (const TControl* control : m_Form.Controls()) {
        if (control->Visible() && !control->Windowless()) {
            const auto* button = static_cast<const WebBitBtnPeer*>(control->Peer());
            button->Paint(button == m_Focused);
        }
    }
    WebPage::FramePainted();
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

WebBitBtnPeer* WebFormPeer::FocusableButton() const
{
    for (const TControl* control : m_Form.Controls()) {
        if (!control->Windowless()) {
            auto* button = static_cast<WebBitBtnPeer*>(control->Peer());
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
            LeaveForm(Event);
        return;
    }
    m_PointerInside = true;
    if (m_Captured != nullptr) {
        ToButton(*m_Captured, Event);
        return;
    }
    if (WebBitBtnPeer* button = ButtonAt(Event.X, Event.Y)) {
        LeaveForm(Event);
        ToButton(*button, Event);
        return;
    }
    if (!m_FormHasPointer) {
        m_FormHasPointer = true;
        ToForm(TPointerKind::Enter, Event);
        if (kind == TPointerKind::Enter)
            return;
    }
    switch (kind) {
    case TPointerKind::Enter:
    case TPointerKind::Move:
        if (Event.X == m_ReportedX && Event.Y == m_ReportedY)
            return;
        ToForm(TPointerKind::Move, Event);
        return;
    case TPointerKind::Press:
        ToForm(IsDoubleClick(Event) ? TPointerKind::DoubleClick : TPointerKind::Press, Event);
        return;
    default:
        ToForm(kind, Event);
        return;
    }
}

bool WebFormPeer::IsDoubleClick(const WebPage::Event& Event)
{
    const bool second = Event.Button == m_PressButton && Event.Time - m_PressTime <= DoubleClickTime
        && std::abs(Event.X - m_PressX) <= DoubleClickReach
        && std::abs(Event.Y - m_PressY) <= DoubleClickReach;
    // A third press starts a new pair.
    m_PressButton = second ? -1 : Event.Button;
    m_PressX = Event.X;
    m_PressY = Event.Y;
    m_PressTime = Event.Time;
    return second;
}

void WebFormPeer::ToForm(TPointerKind Kind, const WebPage::Event& Event)
{
    if (Kind == TPointerKind::Move) {
        m_ReportedX = Event.X;
        m_ReportedY = Event.Y;
    }
    TPointerReport report;
    report.Kind = Kind;
    report.Button = ButtonOf(Event.Button);
    report.X = Event.X;
    report.Y = Event.Y;
    report.Shift = ShiftOf(Event);
    m_Form.PointerInput(report);
}

void WebFormPeer::LeaveForm(const WebPage::Event& Event)
{
    if (!m_FormHasPointer)
        return;
    m_FormHasPointer = false;
    m_ReportedX = m_ReportedY = -100000;
    ToForm(TPointerKind::Leave, Event);
}

// The button takes the left button alone: pressed while the pointer is over it, clicked when the
// press ends there.
void WebFormPeer::ToButton(WebBitBtnPeer& Button, const WebPage::Event& Event)
{
    const auto kind = static_cast<TPointerKind>(Event.Report);
    const bool over = Button.Button().BoundsRect().Contains(Event.X, Event.Y);
    if (kind == TPointerKind::Press && Event.Button == 0) {
        m_Captured = &Button;
        m_Focused = &Button;
        Button.SetPushed(true);
        Invalidate();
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
            m_Focused = FocusableButton();
        Invalidate();
        return;
    }
    if (m_Focused == nullptr || !m_Focused->Active())
        return;
    if (Event.Report == EnterKey && pressed) {
        m_Focused->Button().Click();
    } else if (Event.Report == SpaceKey && pressed) {
        m_Focused->SetPushed(true);
    } else if (Event.Report == SpaceKey && m_Focused->Pushed() && m_Captured == nullptr) {
        m_Focused->SetPushed(false);
        m_Focused->Button().Click();
    }
}

void WebFormPeer::ButtonChanged(const TBitBtn& Button)
{
    const auto* peer = static_cast<const WebBitBtnPeer*>(Button.Peer());
    if (peer != nullptr && peer->Active())
        return;
    if (m_Focused == peer)
        m_Focused = nullptr;
    if (m_Captured == peer)
        m_Captured = nullptr;
    Invalidate();
}
