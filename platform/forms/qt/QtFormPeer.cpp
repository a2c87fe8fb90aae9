#include "QtFormPeer.h"

#include "FormFrame.h"
#include "LeftButtonCapture.h"
#include "LegacyWindowNames.h"
#include "QtFormAccessible.h"
#include "QtGraphics.h"
#include "QtText.h"
#include "QtWindowMenuBar.h"
#include "TForm.h"
#include "TMainMenu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEnterEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <limits>

namespace {
// The least height of a menu bar: Qt's style asks for the row of its font alone (18 pixels with
// the default one), and a bar no lower than this keeps the client area where it is whatever the
// desktop's menu font.
constexpr int LeastMenuBarHeight = 24;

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
    , m_Pointer([&Form](const TPointerReport& Report) { Form.PointerInput(Report); },
          [this] {
              return TSize { width(), height() };
          })
{
    // Movement over the surface must be reported with no button held, to end a hover.
    setMouseTracking(true);
    new LeftButtonCapture(*this);
    setAutoFillBackground(true);
    QtFormAccessible::Install();
}

void QtFormPeer::BoundsChanged(const TRect& Old)
{
    const TRect& now = m_Form.BoundsRect();
    if (now.Left != Old.Left || now.Top != Old.Top)
        move(now.Left, now.Top);
    if (now.Width != Old.Width || now.Height != Old.Height)
        PlaceClientArea();
}

void QtFormPeer::MenuChanged()
{
    if (m_Bar != nullptr)
        dynamic_cast<QtWindowMenuBar&>(*m_Bar).ShowIn(nullptr);
    m_Bar = m_Form.Menu() != nullptr ? &dynamic_cast<QMenuBar&>(m_Form.Menu()->Peer()) : nullptr;
    if (m_Bar != nullptr)
        dynamic_cast<QtWindowMenuBar&>(*m_Bar).ShowIn(this);
    PlaceClientArea();
}

void QtFormPeer::PlaceClientArea()
{
    const int width = m_Form.ClientWidth();
    const int top = m_Bar != nullptr ? std::max(m_Bar->sizeHint().height(), LeastMenuBarHeight) : 0;
    if (m_Bar != nullptr)
        m_Bar->setGeometry(0, 0, width, top);
    setFixedSize(width, top + m_Form.ClientHeight());
    if (top == m_ClientTop)
        return;
    m_ClientTop = top;
    for (TControl* control : m_Form.Controls())
        if (IWindowPeer* peer = control->WindowPeer())
            peer->BoundsChanged(control->BoundsRect());
    update();
}

void QtFormPeer::CaptionChanged()
{
    setWindowTitle(FromUtf8(m_Form.Caption()));
    SetLegacyWindowNames(*this);
}

void QtFormPeer::SetIconText(const std::string& Text)
{
    setWindowIconText(FromUtf8(Text));
    SetLegacyWindowNames(*this);
}

void QtFormPeer::ColorChanged()
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColorToQColor(m_Form.Color()));
    setPalette(palette);
}

// Only the buttons the frame has: Qt's customised hints show nothing that is not asked for.
void QtFormPeer::BorderChanged()
{
    const FormFrame frame = FrameOf(m_Form.BorderStyle(), m_Form.BorderIcons());
    Qt::WindowFlags flags = Qt::Window;
    if (!frame.Caption)
        flags |= Qt::FramelessWindowHint;
    else
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (frame.SystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (frame.MinimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (frame.MaximizeButton)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
}

void QtFormPeer::InvalidateArea(const TRect& Area)
{
    update(ToQRect(Area).translated(0, m_ClientTop));
}

void QtFormPeer::Show()
{
    show();
    // With no window manager nothing activates the window, and an inactive one takes no keys.
    activateWindow();
}

void QtFormPeer::Hide()
{
    HideHint();
    hide();
}

// The form decides: it hides the window, and the application ends the program with its main form.
void QtFormPeer::closeEvent(QCloseEvent* Event)
{
    Event->ignore();
    m_Form.CloseRequested();
}

bool FormKeyOf(const QKeyEvent& Event, TKey& Key)
{
    if ((Event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0)
        return false;
    const int key = Event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        Key = DigitKey(key - Qt::Key_0);
        return true;
    }
    switch (key) {
    case Qt::Key_Up:
        Key = TKey::Up;
        return true;
    case Qt::Key_Down:
        Key = TKey::Down;
        return true;
    case Qt::Key_Left:
        Key = TKey::Left;
        return true;
    case Qt::Key_Right:
        Key = TKey::Right;
        return true;
    default:
        return false;
    }
}

void QtFormPeer::keyPressEvent(QKeyEvent* Event)
{
    TKey key {};
    if (FormKeyOf(*Event, key) && m_Form.KeyPressed(key)) {
        Event->accept();
        return;
    }
    QWidget::keyPressEvent(Event);
}

bool QtFormPeer::focusNextPrevChild(bool Next)
{
    return m_Form.KeyPressed(Next ? TKey::Tab : TKey::ShiftTab);
}

TPixelBuffer QtFormPeer::Render() const
{
    TPixelBuffer picture;
    RenderInto(picture);
    // RGB32 keeps 0xFF in the top byte.
    for (uint32_t& pixel : picture.Pixels)
        pixel &= 0xFFFFFF;
    return picture;
}

namespace {
// A QImage that paints into Picture's own pixels, which must hold its size.
QImage ImageOver(TPixelBuffer& Picture)
{
    return QImage(reinterpret_cast<uchar*>(Picture.Pixels.data()), Picture.Width, Picture.Height,
        Picture.Width * 4, QImage::Format_RGB32);
}
}

// Qt paints the window and its children straight into the picture's own pixels, shown or not: no
// pixmap between, no copy, and no fresh memory while the size holds. The window fills its whole
// background (autoFillBackground), so nothing of an earlier picture stays.
void QtFormPeer::RenderInto(TPixelBuffer& Picture) const
{
    const qreal ratio = devicePixelRatio();
    const QSize client(width(), height() - m_ClientTop);
    const QSize size = (QSizeF(client) * ratio).toSize();
    if (size.isEmpty()) {
        Picture = {};
        return;
    }
    Picture.Width = size.width();
    Picture.Height = size.height();
    Picture.Pixels.resize(static_cast<size_t>(Picture.Width) * static_cast<size_t>(Picture.Height));
    QImage target = ImageOver(Picture);
    target.setDevicePixelRatio(ratio);
    const_cast<QtFormPeer*>(this)->render(&target, QPoint(),
        QRegion(0, m_ClientTop, client.width(), client.height()),
        QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

// Qt paints the window and its children within the areas alone, over the pixels already there.
void QtFormPeer::RenderAreasInto(TPixelBuffer& Picture, const std::vector<TRect>& Areas) const
{
    if (devicePixelRatio() != 1.0 || Picture.Width != width()
        || Picture.Height != height() - m_ClientTop
        || Picture.Pixels.size()
            != static_cast<size_t>(Picture.Width) * static_cast<size_t>(Picture.Height)) {
        RenderInto(Picture);
        return;
    }
    QRegion region;
    for (const TRect& area : Areas)
        region += ToQRect(area).translated(0, m_ClientTop);
    region &= QRect(0, m_ClientTop, Picture.Width, Picture.Height);
    if (region.isEmpty())
        return;
    QImage target = ImageOver(Picture);
    const_cast<QtFormPeer*>(this)->render(&target,
        region.boundingRect().topLeft() - QPoint(0, m_ClientTop), region,
        QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

bool QtFormPeer::PointerPosition(int& X, int& Y) const
{
    const QPoint at = mapFromGlobal(QCursor::pos()) - QPoint(0, m_ClientTop);
    X = at.x();
    Y = at.y();
    return isVisible() && QRect(0, 0, width(), height() - m_ClientTop).contains(at);
}

// Shown for as long as Qt's tooltip may stay: the form's hint clock hides it.
void QtFormPeer::ShowHint(const ProgramText& Text, int X, int Y)
{
    QToolTip::showText(mapToGlobal(QPoint(X, Y + m_ClientTop)), DecodeText(Text), this, QRect(),
        std::numeric_limits<int>::max());
}

// Qt's own hideText lets a tooltip linger for 300 ms; the hint goes with the pointer, at once, by
// hiding Qt's tooltip window itself.
void QtFormPeer::HideHint()
{
    QToolTip::hideText();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowType() == Qt::ToolTip && window->isVisible())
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
    painter.translate(0, m_ClientTop);
    const QRect dirty = Event->rect().translated(0, -m_ClientTop);
    m_Form.PaintWalk({ dirty.x(), dirty.y(), dirty.width(), dirty.height() }, false,
        [&painter](TControl& Control, const TRect& Box) {
            auto* peer = dynamic_cast<QtWindowlessPeer*>(Control.Peer());
            if (peer == nullptr)
                return;
            painter.save();
            painter.translate(Box.Left, Box.Top);
            painter.setClipRect(QRect(0, 0, Box.Width, Box.Height));
            peer->Paint(painter);
            painter.restore();
        });
}

void QtFormPeer::mouseMoveEvent(QMouseEvent* Event)
{
    Event->accept();
    const QPoint at = Event->position().toPoint();
    m_Pointer.Move(at.x(), at.y() - m_ClientTop, ShiftOf(*Event));
}

void QtFormPeer::mousePressEvent(QMouseEvent* Event)
{
    Event->accept();
    const QPoint at = Event->position().toPoint();
    m_Pointer.Press(
        ButtonOf(*Event), at.x(), at.y() - m_ClientTop, ShiftOf(*Event), TPressCount::First);
}

void QtFormPeer::mouseReleaseEvent(QMouseEvent* Event)
{
    Event->accept();
    const QPoint at = Event->position().toPoint();
    m_Pointer.Release(ButtonOf(*Event), at.x(), at.y() - m_ClientTop, ShiftOf(*Event));
}

void QtFormPeer::mouseDoubleClickEvent(QMouseEvent* Event)
{
    Event->accept();
    const QPoint at = Event->position().toPoint();
    m_Pointer.Press(
        ButtonOf(*Event), at.x(), at.y() - m_ClientTop, ShiftOf(*Event), TPressCount::Second);
}

void QtFormPeer::enterEvent(QEnterEvent* Event)
{
    const QPoint at = Event->position().toPoint();
    m_Pointer.Enter(at.x(), at.y() - m_ClientTop, 0);
}

void QtFormPeer::leaveEvent(QEvent*) { m_Pointer.Leave(); }

QWidget& QtWindowOf(const TForm& Form) { return dynamic_cast<QtFormPeer&>(Form.FormPeer()); }

QRect QtWindowBox(const TControl& Control)
{
    const QRect box = ToQRect(Control.BoundsRect());
    if (Control.Owner() == nullptr)
        return box;
    return box.translated(0, dynamic_cast<QtFormPeer&>(Control.Owner()->FormPeer()).ClientTop());
}
