#pragma once

#include "Peers.h"

#include <QBitmap>
#include <QPixmap>
#include <QPushButton>

class IBitmap;
class TBitBtn;

// A glyph button as a Qt push button, a window of its own inside its form's window, drawn in the
// classic look from the button's state and LayOutButtonFace.
class QtBitBtnPeer final : public QPushButton, public IControlPeer {
public:
    explicit QtBitBtnPeer(TBitBtn& Button);

    void Invalidate() override { update(); }
    void BoundsChanged(const TRect& Old) override;
    void VisibleChanged() override;
    void EnabledChanged() override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;

private:
    void UpdateGlyph();
    void DrawFace(QPainter& Painter, const QPoint& Offset, const QColor* Flat);

    TBitBtn& m_Button;
    const IBitmap* m_GlyphOf = nullptr;
    QPixmap m_Glyph;
    QBitmap m_GlyphShape;
};

// The Qt widget of a button, for tests that read it back.
QPushButton& QtButtonOf(const TBitBtn& Button);
