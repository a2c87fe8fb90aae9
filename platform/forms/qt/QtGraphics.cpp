#include "QtGraphics.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPalette>
#include <memory>

QColor ColorToQColor(TColor Color)
{
    if ((Color & clSystemColor) == 0)
        return QColor(int(Color & 0xFF), int((Color >> 8) & 0xFF), int((Color >> 16) & 0xFF));
    const QPalette palette = QApplication::palette();
    switch (Color) {
    case clWindowText:
        return palette.color(QPalette::Active, QPalette::WindowText);
    case clBtnShadow:
        return palette.color(QPalette::Active, QPalette::Dark);
    case clBtnHighlight:
        return palette.color(QPalette::Active, QPalette::Light);
    case clInfoBk:
        return palette.color(QPalette::Active, QPalette::ToolTipBase);
    case clBtnFace:
    default:
        return palette.color(QPalette::Active, QPalette::Button);
    }
}

QImage ReadPicture(const QString& Name)
{
    QImageReader reader(Name, QFileInfo(Name).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

TBitmap BitmapFromQImage(const QImage& Image)
{
    if (Image.isNull())
        return {};
    return TBitmap(std::make_shared<QtBitmap>(Image));
}

const QImage& QImageOf(const TBitmap& Bitmap)
{
    static const QImage none;
    const auto* image = dynamic_cast<const QtBitmap*>(Bitmap.Image());
    return image != nullptr ? image->Image() : none;
}
