#pragma once

#include "Classes.h"

#include <QWidget>

class QMouseEvent;

// What every control on a form shares: its place in the parent's client area, its visibility
// and its enabled state, over the Qt widget that draws it.
class TControl : public TComponent {
public:
    explicit TControl(QWidget& Widget);

    int Left() const { return m_Widget.x(); }
    void SetLeft(int Left);
    int Top() const { return m_Widget.y(); }
    void SetTop(int Top);
    int Width() const { return m_Widget.width(); }
    void SetWidth(int Width);
    int Height() const { return m_Widget.height(); }
    void SetHeight(int Height);
    void SetBounds(int Left, int Top, int Width, int Height);
    bool Visible() const { return m_Visible; }
    virtual void SetVisible(bool Visible);
    bool Enabled() const { return m_Widget.isEnabled(); }
    virtual void SetEnabled(bool Enabled);

    QWidget& Widget() { return m_Widget; }
    const QWidget& Widget() const { return m_Widget; }

protected:
    static TShiftState ShiftOf(const QMouseEvent& Event);
    // Keeps the movement and hands it, with the keys held and the position, to the handler if set.
    void ReportMouseMove(const TMouseMoveEvent& Handler, QMouseEvent& Event);

private:
    QWidget& m_Widget;
    bool m_Visible = true;
};
