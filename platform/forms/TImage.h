#pragma once

#include "TControl.h"

#include <QPixmap>
#include <QTimer>
#include <string>

// A picture drawn unscaled at the control's top-left corner. With Transparent, every pixel of the
// picture's bottom-left colour is left undrawn. With ShowHint, its 8-bit Hint shows near the
// pointer once the pointer has rested on the control for HintPause, for HintHidePause.
class TImage : public QWidget, public TControl {
public:
    static constexpr int HintPause = 500;
    static constexpr int HintHidePause = 2500;

    explicit TImage(QWidget* Parent);

    void SetPicture(const QImage& Picture);
    // Sets the picture in the image file Name, read only when it is first drawn or asked for.
    void SetPictureFile(const QString& Name);
    const QImage& Picture() const;
    bool Transparent() const { return m_Transparent; }
    void SetTransparent(bool Transparent);
    const std::string& Hint() const { return m_Hint; }
    void SetHint(const std::string& Hint) { m_Hint = Hint; }
    bool ShowHint() const { return m_ShowHint; }
    void SetShowHint(bool ShowHint) { m_ShowHint = ShowHint; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

private:
    void PictureChanged();
    void RebuildPixmap();
    void ShowHintNow();
    void EndHint();

    // A picture given by file is read on first use into m_Picture; until then m_PictureFile names
    // it.
    mutable QImage m_Picture;
    mutable QString m_PictureFile;
    QPixmap m_Pixmap;
    bool m_PixmapStale = false;
    bool m_Transparent = false;
    std::string m_Hint;
    bool m_ShowHint = false;
    // One hint per visit: after it has gone, the pointer must leave and come back.
    bool m_HintShown = false;
    QPoint m_PointerAt;
    QTimer m_HintTimer;
};
