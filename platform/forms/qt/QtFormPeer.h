#pragma once

#include "Peers.h"
#include "PointerFilter.h"

#include <QWidget>

class QCloseEvent;
class QMouseEvent;
class QPainter;
class TControl;
class TForm;

// A form as a top-level Qt window. It paints the form's windowless controls through their peers
// as the form's paint walk gives them, and feeds every pointer event Qt gives it to the form's
// PointerFilter, with Qt's own double clicks; Qt's grab is the capture. The form routes what
// the filter lets through; Tab and the close button go to the form as well.
class QtFormPeer final : public QWidget, public IFormPeer {
public:
    explicit QtFormPeer(TForm& Form);

    void Invalidate() override { update(); }
    void InvalidateArea(const TRect& Area) override;
    void BoundsChanged(const TRect& Old) override;
    void VisibleChanged() override { }
    void EnabledChanged() override { }
    void CaptionChanged() override;
    void ColorChanged() override;
    void BorderChanged() override;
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
    // Every Tab of the window and its buttons comes here, and so do Qt's own focus moves when the
    // focused button is disabled or hidden: the form's tab walk decides.
    bool focusNextPrevChild(bool Next) override;

private:
    TForm& m_Form;
    PointerFilter m_Pointer;
};

// The peer of a control that its form draws.
class QtWindowlessPeer : public IControlPeer {
public:
    // Draws the control at the painter's origin, its top-left corner, clipped to its box.
    virtual void Paint(QPainter& Painter) = 0;
};

// The Qt window of a form, for tests and tools that read it back.
QWidget& QtWindowOf(const TForm& Form);
