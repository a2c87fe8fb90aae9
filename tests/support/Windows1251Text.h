#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <string>

// The tests' own conversion between UTF-8 and the Windows-1251 bytes of quiz files and captions,
// through Qt's converters, so that no expectation leans on the code under test.

inline std::string Cp1251(const std::string& Utf8)
{
    QStringEncoder encoder("windows-1251");
    const QByteArray bytes = encoder.encode(QString::fromUtf8(Utf8.data(), qsizetype(Utf8.size())));
    return bytes.toStdString();
}

inline std::string Utf8FromCp1251(const std::string& Windows1251)
{
    QStringDecoder decoder("windows-1251");
    const QString text
        = decoder.decode(QByteArrayView(Windows1251.data(), qsizetype(Windows1251.size())));
    return text.toStdString();
}
