#include "FacePicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <vector>

namespace {

constexpr double LayoutWidth = 475;
constexpr double LayoutHeight = 433;
constexpr double HeadPen = 8;
constexpr double EyePen = 9;
constexpr double MouthPen = 8;

// Maps a point of the 475 x 433 layout onto a picture of another size.
class Layout {
public:
    Layout(int Width, int Height)
        : m_ScaleX(Width / LayoutWidth)
        , m_ScaleY(Height / LayoutHeight)
    {
    }

    QPointF Point(double X, double Y) const { return { X * m_ScaleX, Y * m_ScaleY }; }

    // The rectangle with these outer edges, shrunk so that a pen of PenWidth centred on its
    // ellipse stays within them.
    QRectF Outline(double Left, double Top, double Right, double Bottom, double PenWidth) const
    {
        const double Half = PenWidth / 2;
        return QRectF(Point(Left, Top), Point(Right, Bottom)).adjusted(Half, Half, -Half, -Half);
    }

private:
    double m_ScaleX;
    double m_ScaleY;
};

QPen BlackPen(double Width)
{
    QPen Pen(Qt::black, Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return Pen;
}

void DrawEye(QPainter& Painter, const Layout& Map, double CentreX, double CentreY)
{
    const QPointF Centre = Map.Point(CentreX, CentreY);
    Painter.setPen(BlackPen(EyePen));
    Painter.setBrush(QColor(205, 205, 0));
    // 56 x 51 over the outline, so 47 x 42 along the pen's centre line.
    Painter.drawEllipse(Centre, (56 - EyePen) / 2, (51 - EyePen) / 2);
}

void DrawMouth(QPainter& Painter, const Layout& Map, Mouth Shape)
{
    // The round caps reach four pixels past the ends, to x 111 and x 358.
    constexpr double Left = 115;
    constexpr double Right = 354;
    double EndsY = 325;
    double MiddleY = 325;
    if (Shape == Mouth::Smile) {
        EndsY = 308;
        MiddleY = 345;
    } else if (Shape == Mouth::Frown) {
        EndsY = 341;
        MiddleY = 304;
    }
    // A quadratic curve passes halfway between its ends and its control point at its middle.
    const double ControlY = 2 * MiddleY - EndsY;
    QPainterPath Path(Map.Point(Left, EndsY));
    Path.quadTo(Map.Point((Left + Right) / 2, ControlY), Map.Point(Right, EndsY));
    Painter.setPen(BlackPen(MouthPen));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawPath(Path);
}

} // namespace

QRectF FaceHeadBounds(int Width, int Height)
{
    const Layout Map(Width, Height);
    return QRectF(Map.Point(3, 4), Map.Point(467, 427));
}

QImage DrawFace(const FaceStyle& Style)
{
    QImage Face(Style.Width, Style.Height, QImage::Format_RGB32);
    Face.fill(Style.Background);
    const Layout Map(Style.Width, Style.Height);

    QPainter Painter(&Face);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(BlackPen(HeadPen));
    Painter.setBrush(QColor(255, 255, 0));
    Painter.drawEllipse(Map.Outline(3, 4, 467, 427, HeadPen));
    DrawEye(Painter, Map, 162, 154);
    DrawEye(Painter, Map, 308, 154);
    DrawMouth(Painter, Map, Style.Shape);
    Painter.end();
    return Face;
}

QString CheckFaceBackground(const QImage& Face, QRgb Background)
{
    const int Width = Face.width();
    const int Height = Face.height();
    if (Face.isNull())
        return QStringLiteral("the picture is empty");
    auto Colour = [&](int X, int Y) { return Face.pixel(X, Y) & 0xFFFFFFu; };
    const QRgb Key = Background & 0xFFFFFFu;
    if (Colour(0, Height - 1) != Key)
        return QStringLiteral("the bottom-left pixel is not the background colour");

    // Background reachable from the border through background is outside the head.
    std::vector<bool> Outside(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height));
    auto Index = [&](int X, int Y) {
        return static_cast<std::size_t>(Y) * static_cast<std::size_t>(Width)
            + static_cast<std::size_t>(X);
    };
    std::vector<QPoint> Pending;
    auto Visit = [&](int X, int Y) {
        if (X < 0 || Y < 0 || X >= Width || Y >= Height || Outside[Index(X, Y)]
            || Colour(X, Y) != Key)
            return;
        Outside[Index(X, Y)] = true;
        Pending.emplace_back(X, Y);
    };
    for (int X = 0; X < Width; ++X) {
        Visit(X, 0);
        Visit(X, Height - 1);
    }
    for (int Y = 0; Y < Height; ++Y) {
        Visit(0, Y);
        Visit(Width - 1, Y);
    }
    while (!Pending.empty()) {
        const QPoint P = Pending.back();
        Pending.pop_back();
        Visit(P.x() - 1, P.y());
        Visit(P.x() + 1, P.y());
        Visit(P.x(), P.y() - 1);
        Visit(P.x(), P.y() + 1);
    }

    // Smoothing may tint pixels up to one pixel beyond the head's edge, never further.
    const QRectF Head = FaceHeadBounds(Width, Height).adjusted(-1, -1, 1, 1);
    const QPointF Centre = Head.center();
    const double RadiusX = Head.width() / 2;
    const double RadiusY = Head.height() / 2;
    for (int Y = 0; Y < Height; ++Y) {
        for (int X = 0; X < Width; ++X) {
            if (Colour(X, Y) == Key) {
                if (!Outside[Index(X, Y)])
                    return QStringLiteral("background colour inside the head at %1,%2")
                        .arg(X)
                        .arg(Y);
                continue;
            }
            const double Dx = (X + 0.5 - Centre.x()) / RadiusX;
            const double Dy = (Y + 0.5 - Centre.y()) / RadiusY;
            if (Dx * Dx + Dy * Dy > 1)
                return QStringLiteral("drawing outside the head at %1,%2").arg(X).arg(Y);
        }
    }
    return {};
}
