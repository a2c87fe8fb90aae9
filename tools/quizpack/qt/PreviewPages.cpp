#include "PreviewPages.h"

#include "PreviewMark.h"
#include "QtGraphics.h"
#include "QtText.h"

#include <QPainter>
#include <QPolygon>

namespace {

// The window's picture on a white page with a frame just outside it and the heading above.
QImage PageAround(const QImage& Window, const QString& Heading)
{
    using namespace PreviewLayout;
    QImage page(MarginLeft + Window.width() + MarginRight,
        MarginTop + Window.height() + MarginBottom, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(MarginLeft - 1, MarginTop - 1, Window.width() + 1, Window.height() + 1);
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(HeadingPixels);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(MarginLeft, 0, Window.width(), MarginTop - 4),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Heading);
    painter.drawImage(MarginLeft, MarginTop, Window);
    return page;
}

// The arrow in the left margin pointing at strip Index.
void MarkStrip(QImage& Page, int32_t Index)
{
    QPolygon arrow;
    for (const TPoint& corner : PreviewMarkCorners(Index))
        arrow << QPoint(corner.X, corner.Y);
    QPainter painter(&Page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorToQColor(PreviewMark::Color));
    painter.drawPolygon(arrow);
}
}

std::vector<PreviewPage> PreviewPages(const WindowScreens& Screens, const std::string& QuizName)
{
    std::vector<PreviewPage> pages;
    for (const ScreenPage& screen : PlanScreenPages(Screens, QuizName)) {
        QImage page = PageAround(ToQImage(screen.Window), FromUtf8(screen.Plan.Heading));
        if (screen.Plan.MarkedStrip != 0)
            MarkStrip(page, screen.Plan.MarkedStrip);
        pages.push_back({ screen.Plan.Name, std::move(page) });
    }
    return pages;
}
