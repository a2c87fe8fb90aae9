#pragma once

#include "Peers.h"

#include <QWidget>

class QMouseEvent;
class QPainter;
class TControl;
class TForm;

// A form as a top-level Qt window. It paints the form's windowless controls through their peers,
// in the form's order, and reports every pointer event Qt gives it to the form, which routes it.
class QtFormPeer final : public QWidget, public IFormPeer {
public:
    explicit QtFormPeer(TForm& Form);

    void Invalidate() override { update(); }
    void BoundsChanged(const TRect& Old) override;
    void VisibleChanged() override { }
    void EnabledChanged() override { }
    void CaptionChanged() override;
    void ColorChanged() override;
    void BorderChanged() override;
    void SetIconText(const std::string& Text) override;
    void Show() override;
    bool Showing() const override { return isVisible(); }
    bool PointerPosition(int& X, int& Y) const override;
    void ShowHint(const std::string& Text, const TRect& Area, int X, int Y) override;
    void HideHint() override;

protected:
    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    void Report(QMouseEvent& Event, int Kind);

    TForm& m_Form;
};

// The peer of a control that its form draws: it repaints the control's part of the form's window.
class QtWindowlessPeer : public IControlPeer {
public:
    explicit QtWindowlessPeer(TControl& Control)
        : m_Control(Control)
    {
    }
    ~QtWindowlessPeer() override;

    void Invalidate() override;
    void BoundsChanged(const TRect& Old) override;
    void VisibleChanged() override { Invalidate(); }
    void EnabledChanged() override { Invalidate(); }
    // Draws the control at the painter's origin, its top-left corner.
    virtual void Paint(QPainter& Painter) = 0;

protected:
    // The form window it is drawn in; null until it has a parent.
    QWidget* Surface() const;

    TControl& m_Control;
};

// The Qt window of a form, for tests and tools that read it back.
QWidget& QtWindowOf(const TForm& Form);
