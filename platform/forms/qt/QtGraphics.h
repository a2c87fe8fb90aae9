#pragma once

#include "Graphics.h"
#include "TBitmap.h"

#include <QBitmap>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

// The colour as Qt draws it; system colours come from the application's palette.
QColor ColorToQColor(TColor Color);

inline QRect ToQRect(const TRect& Rect) { return { Rect.Left, Rect.Top, Rect.Width, Rect.Height }; }

class QIcon;

// The picture in the image file Name (":/..." for a resource): the formats the program writes
// its own pictures in are read without Qt's image plugins (PictureDecoder), any other by the
// handler its suffix names; null when it cannot be read.
QImage ReadPicture(const QString& Name);

// The icon in the file Name, read as ReadPicture reads it; an icon file of another kind goes to
// Qt whole, with every size it holds.
QIcon ReadIcon(const QString& Name);

// A picture of the Qt backend.
class QtBitmap final : public IBitmap {
public:
    explicit QtBitmap(QImage Image)
        : m_Image(std::move(Image))
    {
    }
    int Width() const override { return m_Image.width(); }
    int Height() const override { return m_Image.height(); }
    TColor PixelAt(int X, int Y) const override;
    const QImage& Image() const { return m_Image; }

private:
    QImage m_Image;
};

// A bitmap holding Image; empty for a null image.
TBitmap BitmapFromQImage(const QImage& Image);
// The image a bitmap of this backend holds; a null image for an empty bitmap.
const QImage& QImageOf(const TBitmap& Bitmap);

// A rendered picture (IFormPeer::Render) as an opaque QImage of the same pixels.
QImage ToQImage(const TPixelBuffer& Picture);
// The mask that leaves out the picture's see-through pixels (QPixmap::setMask), which drawn on
// its own paints the picture's shape in the pen's colour.
QBitmap SeeThroughMask(const TBitmap& Bitmap);
