#include "QuizWindow.h"

#include "AnswerLabels.h"
#include "QtFormPeer.h"
#include "QtText.h"
#include "QuizProgram.h"
#include "ScrambledQuizFile.h"

#include <QTest>
#include <QWindow>

QRect InkBounds(
    const QImage& Image, const QRect& Area, const std::function<bool(const QColor&)>& IsInk)
{
    QRect bounds;
    const QRect inside = Area & Image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (IsInk(Image.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

int CountPixels(
    const QImage& Image, const QRect& Area, const std::function<bool(const QColor&)>& IsInk)
{
    int count = 0;
    const QRect inside = Area & Image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += IsInk(Image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

bool IsDarkInk(const QColor& Pixel) { return Pixel.lightness() < 110; }

QuizWindow::QuizWindow(std::unique_ptr<TemporaryFolder> Folder)
    : m_Folder(std::move(Folder))
{
}

QuizWindow::QuizWindow(const std::vector<std::string>& PlainLines)
    : m_Folder(std::make_unique<TemporaryFolder>())
{
    m_Folder->WriteFile("test", ScrambledQuizFile(PlainLines));
    Start();
}

std::unique_ptr<QuizWindow> QuizWindow::WithFileBytes(const std::optional<std::string>& Bytes)
{
    auto folder = std::make_unique<TemporaryFolder>();
    if (Bytes)
        folder->WriteFile("test", *Bytes);
    std::unique_ptr<QuizWindow> window(new QuizWindow(std::move(folder)));
    window->Start();
    return window;
}

std::unique_ptr<QuizWindow> QuizWindow::InPreparedFolder(
    const std::function<void(const TemporaryFolder& Folder)>& Prepare)
{
    auto folder = std::make_unique<TemporaryFolder>();
    Prepare(*folder);
    std::unique_ptr<QuizWindow> window(new QuizWindow(std::move(folder)));
    window->Start();
    return window;
}

void QuizWindow::Start()
{
    m_Application = std::make_unique<TApplication>();
    m_Application->ErrorReport = [this](const std::string& Title, const ProgramText& Message) {
        m_Reports.push_back(DecodeText(Message));
        m_ReportTitles.push_back(QString::fromStdString(Title));
    };
    CreateQuizWindow();
    m_Application->ShowMainForm();
    if (!QTest::qWaitForWindowExposed(&Window()))
        throw std::runtime_error("the test window was never exposed");
    if (!QTest::qWaitForWindowActive(&Window()))
        throw std::runtime_error("the test window never became active");
}

QuizWindow::~QuizWindow() { m_Application.reset(); }

void QuizWindow::MoveTo(QPoint At) { QTest::mouseMove(Window().windowHandle(), At); }

void QuizWindow::Press(QPoint At, Qt::MouseButton Button)
{
    QTest::mousePress(Window().windowHandle(), Button, Qt::NoModifier, At);
}

void QuizWindow::Release(QPoint At, Qt::MouseButton Button)
{
    QTest::mouseRelease(Window().windowHandle(), Button, Qt::NoModifier, At);
}

void QuizWindow::Click(QPoint At, Qt::MouseButton Button)
{
    QTest::mouseClick(Window().windowHandle(), Button, Qt::NoModifier, At);
}

void QuizWindow::DoubleClick(QPoint At)
{
    QTest::mouseDClick(Window().windowHandle(), Qt::LeftButton, Qt::NoModifier, At);
}

void QuizWindow::Key(Qt::Key Key) { QTest::keyClick(Window().windowHandle(), Key); }

QPoint QuizWindow::PointOf(WindowPlaces::Place At) { return { At.X, At.Y }; }

QPoint QuizWindow::OnStrip(int Index) { return PointOf(WindowPlaces::OnStrip(Index)); }

QPoint QuizWindow::InGapBelow(int Index) { return PointOf(WindowPlaces::InGapBelow(Index)); }

QPoint QuizWindow::OnButton() { return PointOf(WindowPlaces::OnButton()); }

QPoint QuizWindow::OnSurface() { return PointOf(WindowPlaces::OnSurface()); }

QPoint QuizWindow::OnQuestion() { return PointOf(WindowPlaces::OnQuestion()); }

QColor QuizWindow::PixelAt(QPoint At) const { return Grab().pixelColor(At); }

QImage QuizWindow::Grab() const { return Window().grab().toImage(); }

QWidget& QuizWindow::Window() const { return QtWindowOf(*Form1); }

QColor QuizWindow::StripColor(int Index) const
{
    return PixelAt({ AnswerLabelLeft + AnswerLabelWidth - 3, AnswerLabelTop(Index) + 3 });
}

std::array<QColor, 4> QuizWindow::StripColors() const
{
    const QImage shot = Grab();
    std::array<QColor, 4> colours;
    for (int i = 1; i <= 4; ++i)
        colours[size_t(i - 1)]
            = shot.pixelColor(AnswerLabelLeft + AnswerLabelWidth - 3, AnswerLabelTop(i) + 3);
    return colours;
}

void QuizWindow::Answer(int Index)
{
    Click(OnStrip(Index));
    Click(OnButton());
}
