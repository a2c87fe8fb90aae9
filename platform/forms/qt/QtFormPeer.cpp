#include "QtFormPeer.h"

#include "LeftButtonCapture.h"
#include "LegacyWindowNames.h"
#include "QtGraphics.h"
#include "QtText.h"
#include "TForm.h"
#include "TImage.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {
TShiftState ShiftOf(const QMouseEvent& Event)
{
    TShiftState shift = 0;
    const Qt::KeyboardModifiers modifiers = Event.modifiers();
    if (modifiers & Qt::ShiftModifier)
        shift |= ssShift;
    if (modifiers & Qt::AltModifier)
        shift |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        shift |= ssCtrl;
    // The window's own routing may hand on a movement without the buttons that do not capture.
    const Qt::MouseButtons buttons = Event.buttons() | QGuiApplication::mouseButtons();
    if (buttons & Qt::LeftButton)
        shift |= ssLeft;
    if (buttons & Qt::RightButton)
        shift |= ssRight;
    if (buttons & Qt::MiddleButton)
        shift |= ssMiddle;
    return shift;
}

TMouseButton ButtonOf(const QMouseEvent& Event)
{
    switch (Event.button()) {
    case Qt::RightButton:
        return TMouseButton::mbRight;
    case Qt::MiddleButton:
        return TMouseButton::mbMiddle;
    default:
        return TMouseButton::mbLeft;
    }
}
}

QtFormPeer::QtFormPeer(TForm& Form)
    : QWidget(nullptr)
    , m_Form(Form)
{
    // Movement over the surface must be reported with no button held, to end a hover.
    setMouseTracking(true);
    new LeftButtonCapture(*this);
    setAutoFillBackground(true);
}

void QtFormPeer::BoundsChanged(const TRect& Old)
{
    const TRect& now = m_Form.BoundsRect();
    if (now.Left != Old.Left || now.Top != Old.Top)
        move(now.Left, now.Top);
    if (now.Width != Old.Width || now.Height != Old.Height)
        setFixedSize(now.Width, now.Height);
}

void QtFormPeer::CaptionChanged()
{
    setWindowTitle(DecodeText(m_Form.Caption()));
    SetLegacyWindowNames(*this);
}

void QtFormPeer::SetIconText(const std::string& Text)
{
    setWindowIconText(QString::fromStdString(Text));
    SetLegacyWindowNames(*this);
}

void QtFormPeer::ColorChanged()
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColorToQColor(m_Form.Color()));
    setPalette(palette);
}

void QtFormPeer::BorderChanged()
{
    const TFormBorderStyle style = m_Form.BorderStyle();
    const TBorderIcons icons = m_Form.BorderIcons();
    Qt::WindowFlags flags = Qt::Window;
    if (style == bsNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        // Only the buttons asked for: a fixed frame has no maximise, and none without the menu.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (icons & biSystemMenu) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (icons & biMinimize)
                flags |= Qt::WindowMinimizeButtonHint;
            if ((icons & biMaximize) && style == bsSizeable)
                flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    setWindowFlags(flags);
}

void QtFormPeer::Show()
{
    show();
    // With no window manager nothing activates the window, and an inactive one takes no keys.
    activateWindow();
}

bool QtFormPeer::PointerPosition(int& X, int& Y) const
{
    const QPoint at = mapFromGlobal(QCursor::pos());
    X = at.x();
    Y = at.y();
    return isVisible() && rect().contains(at);
}

void QtFormPeer::ShowHint(const std::string& Text, const TRect& Area, int X, int Y)
{
    QToolTip::showText(
        mapToGlobal(QPoint(X, Y)), DecodeText(Text), this, ToQRect(Area), TImage::HintHidePause);
}

// Qt's own hideText lets a tooltip linger for 300 ms; the hint goes with the pointer, at once, by
// hiding Qt's tooltip window (its class QTipLabel) itself.
void QtFormPeer::HideHint()
{
    QToolTip::hideText();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel") && window->isVisible())
            window->hide();
    }
}

bool QtFormPeer::event(QEvent* Event)
{
    // Qt gives a new native window its title and icon text itself, the title once more after the
    // window id is known; the legacy names go after them, before the window is mapped.
    if (Event->type() == QEvent::WinIdChange || Event->type() == QEvent::Show)
        SetLegacyWindowNames(*this);
    return QWidget::event(Event);
}

void QtFormPeer::paintEvent(QPaintEvent* Event)
{
    QPainter painter(this);
    for (TControl* control : m_Form.Controls()) {
        if (!control->Windowless() || control->Parent() != &m_Form || !control->Visible())
            continue;
        const QRect box = ToQRect(control->BoundsRect());
        auto* peer = dynamic_cast<QtWindowlessPeer*>(control->Peer());
        if (peer == nullptr || !Event->rect().intersects(box))
            continue;
        painter.save();
        painter.translate(box.topLeft());
        painter.setClipRect(QRect(QPoint(0, 0), box.size()));
        peer->Paint(painter);
        painter.restore();
    }
}

void QtFormPeer::Report(QMouseEvent& Event, int Kind)
{
    Event.accept();
    const QPoint at = Event.position().toPoint();
    m_Form.PointerInput(
        { static_cast<TPointerKind>(Kind), ButtonOf(Event), at.x(), at.y(), ShiftOf(Event) });
}

void QtFormPeer::mouseMoveEvent(QMouseEvent* Event)
{
    Report(*Event, static_cast<int>(TPointerKind::Move));
}

void QtFormPeer::mousePressEvent(QMouseEvent* Event)
{
    Report(*Event, static_cast<int>(TPointerKind::Press));
}

void QtFormPeer::mouseReleaseEvent(QMouseEvent* Event)
{
    Report(*Event, static_cast<int>(TPointerKind::Release));
}

void QtFormPeer::mouseDoubleClickEvent(QMouseEvent* Event)
{
    Report(*Event, static_cast<int>(TPointerKind::DoubleClick));
}

void QtFormPeer::enterEvent(QEnterEvent* Event)
{
    const QPoint at = Event->position().toPoint();
    m_Form.PointerInput({ TPointerKind::Enter, TMouseButton::mbLeft, at.x(), at.y(), 0 });
}

void QtFormPeer::leaveEvent(QEvent*) { m_Form.PointerInput({ TPointerKind::Leave }); }

QtWindowlessPeer::~QtWindowlessPeer() { Invalidate(); }

QWidget* QtWindowlessPeer::Surface() const
{
    TForm* form = m_Control.Parent();
    return form == nullptr ? nullptr : dynamic_cast<QtFormPeer*>(&form->FormPeer());
}

void QtWindowlessPeer::Invalidate()
{
    if (QWidget* surface = Surface())
        surface->update(ToQRect(m_Control.BoundsRect()));
}

void QtWindowlessPeer::BoundsChanged(const TRect& Old)
{
    if (QWidget* surface = Surface()) {
        surface->update(ToQRect(Old));
        surface->update(ToQRect(m_Control.BoundsRect()));
    }
}

QWidget& QtWindowOf(const TForm& Form) { return dynamic_cast<QtFormPeer&>(Form.FormPeer()); }
