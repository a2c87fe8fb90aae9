#pragma once

#include "Peers.h"
#include "QtNativePeer.h"

#include <QWidget>

class TFormPicture;

// A hosted form's picture: a plain Qt widget painted from the control (Peers.h says how).
class QtFormPicturePeer final : public QtNativePeer<QWidget, IWindowPeer> {
public:
    explicit QtFormPicturePeer(TFormPicture& Picture);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TFormPicture& m_Picture;
};
