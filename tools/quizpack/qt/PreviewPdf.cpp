#include "PreviewPdf.h"

#include "QtText.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {
constexpr int PixelsPerInch = 96;

QPageSize PageSizeOf(const QImage& Picture)
{
    const double pointsPerPixel = 72.0 / PixelsPerInch;
    return QPageSize(QSizeF(Picture.width() * pointsPerPixel, Picture.height() * pointsPerPixel),
        QPageSize::Point, QString(), QPageSize::ExactMatch);
}
}

std::string PreviewPdf(const std::vector<PreviewPage>& Pages, const std::string& Title)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(FromUtf8(Title));
        writer.setCreator(QStringLiteral("quizpack"));
        writer.setResolution(PixelsPerInch);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        if (!Pages.empty())
            writer.setPageSize(PageSizeOf(Pages.front().Picture));
        QPainter painter;
        for (size_t i = 0; i < Pages.size(); ++i) {
            const QImage& picture = Pages[i].Picture;
            if (i == 0) {
                painter.begin(&writer);
            } else {
                writer.setPageSize(PageSizeOf(picture));
                writer.newPage();
            }
            painter.setRenderHint(QPainter::LosslessImageRendering);
            painter.drawImage(QRect(QPoint(0, 0), picture.size()), picture);
        }
        painter.end();
    }
    return bytes.toStdString();
}
