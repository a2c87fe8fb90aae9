#include "QtGraphics.h"

#include "PictureDecoder.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPalette>
#include <QPixmap>
#include <QResource>
#include <cstring>
#include <memory>
#include <optional>

namespace {
QImage ToQImage(const DecodedPicture& Picture)
{
    QImage image(Picture.Width, Picture.Height,
        Picture.Shape == DecodedPicture::Kind::Masked ? QImage::Format_ARGB32_Premultiplied
                                                      : QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const auto rowBytes = static_cast<size_t>(Picture.Width) * sizeof(uint32_t);
    for (int y = 0; y < Picture.Height; ++y)
        std::memcpy(image.scanLine(y),
            Picture.Pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(Picture.Width),
            rowBytes);
    if (Picture.DotsPerMeterX > 0)
        image.setDotsPerMeterX(Picture.DotsPerMeterX);
    if (Picture.DotsPerMeterY > 0)
        image.setDotsPerMeterY(Picture.DotsPerMeterY);
    return image;
}

std::optional<DecodedPicture> Decode(const char* Data, qsizetype Size)
{
    return DecodeOwnPicture(
        std::span(reinterpret_cast<const std::byte*>(Data), static_cast<size_t>(Size)));
}

// A resource stored uncompressed is read where it lies; anything else through QFile.
std::optional<QImage> ReadOwnPicture(const QString& Name)
{
    std::optional<DecodedPicture> picture;
    if (Name.startsWith(QLatin1Char(':'))) {
        const QResource resource(Name);
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
            picture = Decode(reinterpret_cast<const char*>(resource.data()), resource.size());
    }
    if (!picture) {
        QFile file(Name);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QByteArray bytes = file.readAll();
        picture = Decode(bytes.constData(), bytes.size());
    }
    if (!picture)
        return std::nullopt;
    return ToQImage(*picture);
}
}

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
    if (std::optional<QImage> own = ReadOwnPicture(Name))
        return *own;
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

TColor QtBitmap::PixelAt(int X, int Y) const
{
    const QRgb pixel = m_Image.pixel(X, Y);
    return static_cast<TColor>(qRed(pixel)) | static_cast<TColor>(qGreen(pixel)) << 8
        | static_cast<TColor>(qBlue(pixel)) << 16;
}

QBitmap SeeThroughMask(const TBitmap& Bitmap)
{
    return QBitmap::fromImage(QImageOf(Bitmap).createMaskFromColor(
        ColorToQColor(Bitmap.SeeThroughColor()).rgb(), Qt::MaskInColor));
}

const QImage& QImageOf(const TBitmap& Bitmap)
{
    static const QImage none;
    const auto* image = dynamic_cast<const QtBitmap*>(Bitmap.Image());
    return image != nullptr ? image->Image() : none;
}

QIcon ReadIcon(const QString& Name)
{
    if (std::optional<QImage> own = ReadOwnPicture(Name))
        return QIcon(QPixmap::fromImage(*own));
    return QIcon(Name);
}

QImage ToQImage(const TPixelBuffer& Picture)
{
    QImage image(Picture.Width, Picture.Height, QImage::Format_RGB32);
    for (int y = 0; y < Picture.Height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < Picture.Width; ++x)
            row[x] = 0xFF000000u | Picture.At(x, y);
    }
    return image;
}
