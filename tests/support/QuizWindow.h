#pragma once

#include "MarkedQuizLines.h"
#include "QtBitBtnPeer.h"
#include "QtFormPeer.h"
#include "QtGraphics.h"
#include "QtText.h"
#include "ScreenColours.h"
#include "TApplication.h"
#include "TemporaryFolder.h"
#include "Unit1.h"
#include "WindowPlaces.h"
#include "Windows1251Text.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The smallest rectangle within Area of the pixels for which IsInk holds; empty when there is none.
QRect InkBounds(
    const QImage& Image, const QRect& Area, const std::function<bool(const QColor&)>& IsInk);
// How many pixels within Area IsInk holds for.
int CountPixels(
    const QImage& Image, const QRect& Area, const std::function<bool(const QColor&)>& IsInk);
// The same colour as a pixel shows it: palette colours carry more than 8 bits per channel.
inline bool SameColour(const QColor& A, const QColor& B) { return A.rgb() == B.rgb(); }
// Dark enough to be text in the window's text colour on a light ground.
bool IsDarkInk(const QColor& Pixel);

// A control's box in its form's client area.
inline QRect BoxOf(const TControl& Control) { return ToQRect(Control.BoundsRect()); }
// Whether the screen shows the control: visible, and its window shown (Qt's isVisible()).
inline bool IsShown(const TControl& Control) { return Control.Showing(); }
inline bool IsShown(const TForm& Form) { return QtWindowOf(Form).isVisible(); }

// The real test window, started the way the program starts it, in a fresh folder holding the
// given quiz file (or none), shown and active on the offscreen screen. Error reports are recorded
// instead of shown. Pointer and keyboard input go to the window's QWindow, so Qt's own routing
// picks the receiver. Positions are in the window's client area.
class QuizWindow {
public:
    // A window reading a quiz file of these plain lines, scrambled as the program expects.
    explicit QuizWindow(const std::vector<std::string>& PlainLines);
    // A window reading the raw bytes of "test"; no file at all when Bytes is empty.
    static std::unique_ptr<QuizWindow> WithFileBytes(const std::optional<std::string>& Bytes);
    // A window started in a fresh folder that Prepare has filled, for a "test" of any kind.
    static std::unique_ptr<QuizWindow> InPreparedFolder(
        const std::function<void(const TemporaryFolder& Folder)>& Prepare);
    ~QuizWindow();

    TForm1& Form() const { return *Form1; }
    // The window's Qt widget, for what only Qt can tell (window flags, focus, grabs).
    QWidget& Window() const;
    const std::vector<QString>& Reports() const { return m_Reports; }
    // The caption of each recorded report, in the same order.
    const std::vector<QString>& ReportTitles() const { return m_ReportTitles; }

    void MoveTo(QPoint At);
    void Press(QPoint At, Qt::MouseButton Button = Qt::LeftButton);
    void Release(QPoint At, Qt::MouseButton Button = Qt::LeftButton);
    void Click(QPoint At, Qt::MouseButton Button = Qt::LeftButton);
    void DoubleClick(QPoint At);
    void Key(Qt::Key Key);

    // A place of the shared list (WindowPlaces.h) as a point of the client area.
    static QPoint PointOf(WindowPlaces::Place At);
    // The middle of strip i, of the window surface below strip i, of the button.
    static QPoint OnStrip(int Index);
    static QPoint InGapBelow(int Index);
    static QPoint OnButton();
    static QPoint OnSurface();
    static QPoint OnQuestion();

    // What the window shows at a point, read from a fresh grab of the whole window.
    QColor PixelAt(QPoint At) const;
    // A fresh grab of the whole client area.
    QImage Grab() const;
    // The colour strip i shows, read where no caption text is drawn (its right end).
    QColor StripColor(int Index) const;
    // The colours of all four strips, read from one grab.
    std::array<QColor, 4> StripColors() const;

    // Selects answer Index and presses the button: one question confirmed.
    void Answer(int Index);

private:
    QuizWindow(std::unique_ptr<TemporaryFolder> Folder);
    void Start();

    std::unique_ptr<TemporaryFolder> m_Folder;
    std::unique_ptr<TApplication> m_Application;
    std::vector<QString> m_Reports;
    std::vector<QString> m_ReportTitles;
};
