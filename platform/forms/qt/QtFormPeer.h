#pragma once

#include "Classes.h"
#include "Peers.h"
#include "PointerFilter.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <map>

class QCloseEvent;
class QKeyEvent;
class QAccessibleInterface;
class QMenuBar;
class QtControlAccessible;
class QMouseEvent;
class QPainter;
class TControl;
class TForm;

// A form as a top-level Qt window. It paints the form's windowless controls through their peers
// as the form's paint walk gives them, and feeds every pointer event Qt gives it to the form's
// PointerFilter, with Qt's own double clicks; Qt's grab is the capture. The form routes what
// the filter lets through; Tab and the close button go to the form as well. A menu bar takes the
// top of the window, and the client area starts below it (ClientTop): every client coordinate is
// moved by that much on its way in and out, so that the form's own never change.
class QtFormPeer final : public QWidget, public IFormPeer {
public:
    explicit QtFormPeer(TForm& Form);
    ~QtFormPeer() override;

    void Invalidate() override { update(); }
    void InvalidateArea(const TRect& Area) override;
    void BoundsChanged(const TRect& Old) override;
    void VisibleChanged() override { }
    void EnabledChanged() override { }
    void CaptionChanged() override;
    void ColorChanged() override;
    void BorderChanged() override;
    void MenuChanged() override;
    void SetIconText(const std::string& Text) override;
    void Show() override;
    void Hide() override;
    bool Showing() const override { return isVisible(); }
    TPixelBuffer Render() const override;
    void RenderInto(TPixelBuffer& Picture) const override;
    void RenderAreasInto(TPixelBuffer& Picture, const std::vector<TRect>& Areas) const override;
    bool PointerPosition(int& X, int& Y) const override;
    void ShowHint(const ProgramText& Text, int X, int Y) override;
    void HideHint() override;
    // Tells Qt's accessibility what changed (QtFormPeerAccessibility.cpp).
    void AccessibilityChanged(AccessibleEvent Event, TControl* Control) override;

    TForm& Form() const { return m_Form; }
    // What a screen reader reads of one of the form's controls: the widget's own interface for a
    // windowed one, one made here for a drawn one; null for a control Qt cannot tell.
    QAccessibleInterface* AccessibleOf(TControl& Control);
    // Where the client area starts in the window: below the menu bar, 0 without one.
    int ClientTop() const { return m_ClientTop; }

    // The pointer went over a child window (a button, a native control), which Qt tells the form
    // nothing of: the surface has lost it, as on every window system.
    void PointerOverChild() { m_Pointer.Leave(); }

protected:
    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    // A digit or an arrow that no child took goes to the form.
    void keyPressEvent(QKeyEvent* Event) override;
    // Every Tab of the window and its buttons comes here, and so do Qt's own focus moves when the
    // focused button is disabled or hidden: the form's tab walk decides.
    bool focusNextPrevChild(bool Next) override;

private:
    // Sizes the window around the client area and the bar, and puts the controls' windows back
    // at their boxes.
    void PlaceClientArea();

    // The interfaces made for the drawn controls, registered with Qt by id.
    void ForgetAccessible(TControl& Control);

    TForm& m_Form;
    PointerFilter m_Pointer;
    std::map<TControl*, QAccessible::Id> m_Accessibles;
    QPointer<QMenuBar> m_Bar;
    int m_ClientTop = 0;
};

// The peer of a control that its form draws.
class QtWindowlessPeer : public IControlPeer {
public:
    // Draws the control at the painter's origin, its top-left corner, clipped to its box.
    virtual void Paint(QPainter& Painter) = 0;
};

// The form's key for a digit (main row or keypad) or an arrow pressed with no Ctrl, Alt or Meta
// held; false for any other key.
bool FormKeyOf(const QKeyEvent& Event, TKey& Key);

// The Qt window of a form, for tests and tools that read it back.
QWidget& QtWindowOf(const TForm& Form);
// A control's box in its form's Qt window, where its own window goes.
QRect QtWindowBox(const TControl& Control);
