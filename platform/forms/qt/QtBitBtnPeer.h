#pragma once

#include "ButtonFace.h"
#include "Peers.h"
#include "QtNativePeer.h"
#include "TextLayout.h"

#include <QBitmap>
#include <QPixmap>
#include <QPushButton>

class IBitmap;
class TBitBtn;

// A glyph button as a Qt push button, a window of its own inside its form's window: Qt's classic
// bevel, then the button's face passes (ButtonFacePasses) over its neutral layout. Space presses
// it as Qt's push button does; Enter and Tab go to the button and its form.
class QtBitBtnPeer final : public QtNativePeer<QPushButton, IWindowPeer> {
public:
    explicit QtBitBtnPeer(TBitBtn& Button);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;

private:
    void UpdateGlyph();
    void DrawFace(QPainter& Painter, const ButtonFace& Face, const TextLine& Caption,
        const ButtonFacePass& Pass);

    TBitBtn& m_Button;
    const IBitmap* m_GlyphOf = nullptr;
    QPixmap m_Glyph;
    QBitmap m_GlyphShape;
};

// The Qt widget of a button, for tests that read it back.
QPushButton& QtButtonOf(const TBitBtn& Button);
