#include "QtPng.h"

#include "ToolError.h"
#include "Translate.h"

#include <QBuffer>

std::string QtPngBytes(const QImage& Picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!Picture.save(&buffer, "PNG"))
        throw ToolError(Tr("cannot make a PNG picture (is Qt's PNG support missing?)"));
    return bytes.toStdString();
}
