#include "QtBackend.h"

#include "QtGraphics.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QStyleFactory>
#include <cmath>

void UseClassicLook() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("windows"))); }

QtFormsBackend::QtFormsBackend() { QGuiApplication::setQuitOnLastWindowClosed(false); }

TSize QtFormsBackend::ScreenWorkArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {};
    const QRect area = screen->availableGeometry();
    return { area.width(), area.height() };
}

int QtFormsBackend::ScreenPixelsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return 96;
    return static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
}

std::string QtFormsBackend::ProgramFilePath()
{
    return Utf8Of(QCoreApplication::applicationFilePath());
}

std::string QtFormsBackend::LowerCase(const std::string& Text)
{
    return Utf8Of(::LowerCase(FromUtf8(Text)));
}

void QtFormsBackend::ShowErrorBox(const std::string& Title, const ProgramText& Message)
{
    QMessageBox box(QMessageBox::Critical, FromUtf8(Title), DecodeText(Message), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

int QtFormsBackend::RunEventLoop()
{
    m_Running = true;
    const int code = QApplication::exec();
    m_Running = false;
    return code;
}

void QtFormsBackend::QuitEventLoop()
{
    // Outside the loop Qt's exit would not end it, but would end every modal loop after it.
    if (m_Running)
        QCoreApplication::exit(0);
}
