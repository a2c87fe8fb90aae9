// The fair yardstick for quiz's start-up: a plain Qt Widgets program, with none of the program's
// toolkit, that shows the first frame quiz shows on the benchmark's quiz file: the same window,
// style, icon, boxes, texts, faces and sizes, drawn the usual Qt way.
#include "FirstFrameProbe.h"

#include <QApplication>
#include <QBitmap>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QStyleFactory>
#include <QWidget>

namespace {
// The installed families quiz maps its three face names to; bench/startup.sh asks fontconfig
// for them, so that this program pays for no face mapping of its own.
QString Family(const char* Variable, const char* Fallback)
{
    const QString family = qEnvironmentVariable(Variable);
    return family.isEmpty() ? QString::fromLatin1(Fallback) : family;
}

QFont PixelFont(const QString& Family, int Pixels, bool Bold = false)
{
    QFont font(Family);
    font.setPixelSize(Pixels);
    font.setWeight(Bold ? QFont::Bold : QFont::Normal);
    return font;
}

void Paint(QWidget& Widget, const QColor& Background, const QColor& Text)
{
    QPalette palette = Widget.palette();
    palette.setColor(QPalette::Window, Background);
    palette.setColor(QPalette::WindowText, Text);
    Widget.setPalette(palette);
    Widget.setAutoFillBackground(true);
}
}

int main(int argc, char* argv[])
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("windows")));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/MainIcon.ico")));
    FirstFrameProbe::InstallIfRequested();

    const QString serif = Family("FLOOR_SERIF_FAMILY", "Times New Roman");
    const QString sans = Family("FLOOR_SANS_FAMILY", "MS Sans Serif");
    const QString credit = Family("FLOOR_CREDIT_FAMILY", "Calibri");

    QWidget window(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("Тест"));
    window.move(444, 208);
    window.setFixedSize(688, 446);
    window.setMouseTracking(true);

    QLabel question(QStringLiteral("Вопрос 1: сколько будет 1 умножить на 3?"), &window);
    question.setGeometry(24, 24, 633, 113);
    question.setWordWrap(true);
    question.setAlignment(Qt::AlignCenter);
    question.setFont(PixelFont(serif, 27));
    Paint(question, QColor(0x00, 0x80, 0x80), Qt::white);

    const char* const answers[] = { " 6", " 3", " 12", " 15" };
    for (int i = 0; i < 4; ++i) {
        auto* strip = new QLabel(QString::fromLatin1(answers[i]), &window);
        strip->setGeometry(50, 50 * (i + 1) + 130, 580, 35);
        strip->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        strip->setFont(PixelFont(serif, 24));
        strip->setMouseTracking(true);
        Paint(*strip, QColor(0xA6, 0xCA, 0xF0), window.palette().color(QPalette::WindowText));
    }

    // The glyph's bottom-left colour is see-through, as the program draws it.
    QPixmap arrow(QStringLiteral(":/Arrow.png"));
    arrow.setMask(arrow.createMaskFromColor(arrow.toImage().pixelColor(0, arrow.height() - 1)));
    QPushButton next(QIcon(arrow), QStringLiteral("следующий вопрос"), &window);
    next.setGeometry(456, 400, 217, 33);
    next.setIconSize(QSize(34, 25));
    next.setLayoutDirection(Qt::RightToLeft);
    next.setFont(PixelFont(sans, 16));
    next.setEnabled(false);

    QLabel creditLine(QStringLiteral("Школьный тест, версия 1.0"), &window);
    creditLine.setFont(PixelFont(credit, 11, true));
    creditLine.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    creditLine.move(0, 432);
    creditLine.adjustSize();

    window.show();
    window.activateWindow();
    return QApplication::exec();
}
