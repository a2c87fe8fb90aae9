#pragma once

#include <QByteArray>
#include <QImage>
#include <string>
#include <vector>

// Every picture of a PDF in order, as Qt's writer stores them: 8-bit RGB rows, deflated; a
// picture that is not so stored is a null image.
inline std::vector<QImage> PdfPictures(const std::string& Pdf)
{
    std::vector<QImage> pictures;
    for (size_t image = Pdf.find("/Subtype /Image"); image != std::string::npos;
         image = Pdf.find("/Subtype /Image", image + 1)) {
        const auto number = [&](const std::string& Key) {
            return std::stoi(Pdf.substr(Pdf.find(Key, image) + Key.size()));
        };
        const int width = number("/Width ");
        const int height = number("/Height ");
        const size_t start = Pdf.find("stream\n", image) + 7;
        const size_t end = Pdf.find("endstream", start);
        QByteArray deflated(4, '\0');
        const auto size = static_cast<quint32>(width * height * 3);
        for (int i = 0; i < 4; ++i)
            deflated[i] = static_cast<char>(size >> (24 - 8 * i));
        deflated += QByteArray::fromStdString(Pdf.substr(start, end - start));
        const QByteArray rgb = qUncompress(deflated);
        pictures.push_back(rgb.size() != qsizetype(size)
                ? QImage()
                : QImage(reinterpret_cast<const uchar*>(rgb.constData()), width, height, width * 3,
                    QImage::Format_RGB888)
                      .convertToFormat(QImage::Format_RGB32));
    }
    return pictures;
}
