#include "PointerRouting.h"

void PointerRouter::Hover(TControl* Now, Route& Result)
{
    if (Now == m_Hovered)
        return;
    Result.Left = m_Hovered;
    Result.Entered = Now;
    m_Hovered = Now;
}

PointerRouter::Route PointerRouter::Report(const TPointerReport& Report, TControl* Under)
{
    Route route;
    switch (Report.Kind) {
    case TPointerKind::Leave:
        Hover(nullptr, route);
        return route;
    case TPointerKind::Enter:
        break;
    case TPointerKind::Move:
        route.Deliver = true;
        route.Receiver = m_Captured ? m_Capture : Under;
        break;
    case TPointerKind::Press:
    case TPointerKind::DoubleClick:
        route.Deliver = true;
        route.Receiver = m_Captured ? m_Capture : Under;
        if (Report.Button == TMouseButton::mbLeft && !m_Captured) {
            m_Captured = true;
            m_Capture = Under;
        }
        break;
    case TPointerKind::Release:
        route.Deliver = true;
        route.Receiver = m_Captured ? m_Capture : Under;
        if (Report.Button == TMouseButton::mbLeft) {
            m_Captured = false;
            m_Capture = nullptr;
        }
        break;
    }
    Hover(m_Captured ? (Under == m_Capture ? m_Capture : nullptr) : Under, route);
    return route;
}

PointerRouter::Route PointerRouter::Rehover(bool Inside, TControl* Under)
{
    Route route;
    if (!Inside)
        Hover(nullptr, route);
    else
        Hover(m_Captured ? (Under == m_Capture ? m_Capture : nullptr) : Under, route);
    return route;
}

void PointerRouter::Forget(const TControl& Control)
{
    if (m_Captured && m_Capture == &Control) {
        // Its capture passes to nobody: the rest of the drag goes where the pointer is.
        m_Captured = false;
        m_Capture = nullptr;
    }
    if (m_Hovered == &Control)
        m_Hovered = nullptr;
}
