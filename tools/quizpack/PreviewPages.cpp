/*
 * Lays the captured window pictures out as the pages of the teacher's copy. Each picture is set on
 * a larger white page with a frame and a heading, and a question page then gets an arrow beside
 * the right answer. Questions come first and results after them, numbered in one run through the
 * page names.
 */
#include "PreviewPages.h"

#include "AnswerLabels.h"
#include "Translate.h"

#include <QPainter>
#include <QPolygon>
#include <array>

namespace {
const QColor MarkColour(200, 0, 0);

// The window's picture on a white page with a frame just outside it and the heading above.
QImage PageAround(const QImage& Window, const QString& Heading)
{
    using namespace PreviewLayout;
    QImage page(MarginLeft + Window.width() + MarginRight,
        MarginTop + Window.height() + MarginBottom, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setPen(QColor(128, 128, 128));
    // A one-pixel outline covers one column and one row more than the size given, so the frame
    // falls just outside the picture: a window 300 wide fills columns 56 to 355, and the frame
    // stands at 55 and 356.
    painter.drawRect(MarginLeft - 1, MarginTop - 1, Window.width() + 1, Window.height() + 1);
    QFont font(QStringLiteral("Sans Serif"));
    // The size is in pixels, not points, so the heading does not grow with the screen's resolution
    // and keeps to the room above the frame.
    font.setPixelSize(15);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(MarginLeft, 0, Window.width(), MarginTop - 4),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Heading);
    painter.drawImage(MarginLeft, MarginTop, Window);
    return page;
}

// An arrow in the left margin pointing at strip Index.
void MarkStrip(QImage& Page, int Index)
{
    using namespace PreviewLayout;
    // AnswerLabelTop counts from the window's top, so the page's margin is added. The arrow spans
    // columns 20 to 46, clear of the picture that begins at 56.
    const int middle = MarginTop + AnswerLabelTop(Index) + AnswerLabelHeight / 2;
    const int tip = MarginLeft - 10;
    QPainter painter(&Page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(MarkColour);
    painter.drawPolygon(QPolygon(
        { QPoint(tip, middle), QPoint(tip - 26, middle - 14), QPoint(tip - 26, middle + 14) }));
}

// The leading zero makes names sort as text in page order: "09" comes before "10", where "9" would
// come after it.
std::string TwoDigits(size_t Number)
{
    std::string digits = std::to_string(Number);
    if (digits.size() < 2)
        digits.insert(digits.begin(), '0');
    return digits;
}
}

std::vector<PreviewPage> PreviewPages(const WindowScreens& Screens, const std::string& QuizName)
{
    std::vector<PreviewPage> pages;
    for (size_t q = 0; q < Screens.Questions.size(); ++q) {
        const QuestionScreen& screen = Screens.Questions[q];
        const std::string heading
            = Tr("{1}: question {2} of {3}; the marked answer is the one counted right", QuizName,
                q + 1, Screens.Questions.size());
        QImage page = PageAround(screen.Picture, QString::fromStdString(heading));
        MarkStrip(page, screen.RightAnswer);
        pages.push_back({ TwoDigits(pages.size() + 1) + "-question-" + std::to_string(q + 1),
            std::move(page) });
    }
    // The names, the headings and Screens.Results are matched by index, so all three must run from
    // the best result to the poorest, and Results may hold no more than three pictures.
    const std::array<const char*, 3> names { "excellent", "good", "poor" };
    const std::array<std::string, 3> headings { Tr("{1}: the end, with 7 or 8 answers right",
                                                    QuizName),
        Tr("{1}: the end, with 5 or 6 answers right", QuizName),
        Tr("{1}: the end, with 0 to 4 answers right", QuizName) };
    for (size_t r = 0; r < Screens.Results.size(); ++r)
        pages.push_back({ TwoDigits(pages.size() + 1) + "-result-" + names[r],
            PageAround(Screens.Results[r], QString::fromStdString(headings[r])) });
    return pages;
}
