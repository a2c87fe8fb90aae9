#include "QtOwnTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void TranslateQtTexts(const QLocale& Language)
{
    static QTranslator translator;
    QCoreApplication::removeTranslator(&translator);
    if (translator.load(
            Language, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}
