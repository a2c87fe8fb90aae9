#pragma once

#include "Peers.h"
#include "QtNativePeer.h"

#include <QImage>
#include <QWidget>
#include <cstdint>

class TFormPicture;

// A hosted form's picture: a plain Qt widget painted from the control (Peers.h says how).
class QtFormPicturePeer final : public QtNativePeer<QWidget, IWindowPeer> {
public:
    explicit QtFormPicturePeer(TFormPicture& Picture);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    // The control's picture as a Qt image over its pixels, made again when it holds another.
    const QImage& Shown();

    TFormPicture& m_Picture;
    const uint32_t* m_ShownPixels = nullptr;
    QImage m_Shown;
};
