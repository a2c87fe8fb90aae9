#pragma once

#include "TControl.h"
#include "TFont.h"

#include <QBitmap>
#include <QPixmap>
#include <QPushButton>
#include <string>

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// A push button with a caption and a glyph picture side by side, drawn in the classic look:
// greyed and embossed while disabled, made from the one glyph and the caption. The glyph's
// bottom-left colour is see-through. Tab gives it the focus once it is enabled; Space and Enter
// press it. While disabled it takes no pointer input, so movements over it reach the form.
class TBitBtn : public QPushButton, public TControl {
public:
    explicit TBitBtn(QWidget* Parent);

    const std::string& Caption() const { return m_Caption; }
    void SetCaption(const std::string& Caption);
    // The glyph as an image; an empty image removes it.
    void SetGlyph(const QImage& Glyph);
    bool HasGlyph() const { return !m_Glyph.isNull(); }
    TButtonLayout Layout() const { return m_Layout; }
    void SetLayout(TButtonLayout Layout);
    int Spacing() const { return m_Spacing; }
    void SetSpacing(int Spacing);
    // -1 centres caption and glyph together; otherwise the glyph's distance from the edge.
    int Margin() const { return m_Margin; }
    void SetMargin(int Margin);
    void SetTabOrder(int TabOrder) { m_TabOrder = TabOrder; }
    int TabOrder() const { return m_TabOrder; }
    TFont& Font() { return m_Font; }
    const TFont& Font() const { return m_Font; }
    void SetEnabled(bool Enabled) override;

    TNotifyEvent OnClick;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;

private:
    void DrawFace(QPainter& Painter, const QPoint& Offset, const QColor* Flat) const;

    std::string m_Caption;
    QString m_Text;
    QPixmap m_Glyph;
    QBitmap m_GlyphShape;
    TButtonLayout m_Layout = blGlyphLeft;
    int m_Spacing = 4;
    int m_Margin = -1;
    int m_TabOrder = 0;
    TFont m_Font;
};
