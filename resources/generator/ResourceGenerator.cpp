// Draws the quiz's pictures, the button glyph and the application icon, and writes them as the
// files that the program embeds (the faces as PNG, the glyph and the icon as Windows files), and
// the icon again for the desktop's icon theme (PNG at each theme size and SVG, under icons/). Run
// by hand when a picture changes; the output is kept in the source tree beside this program.

#include "ArrowGlyph.h"
#include "AxesIcon.h"
#include "FacePicture.h"
#include "IcoEncoder.h"
#include "PngEncoder.h"
#include "ThemeIcons.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

struct Output {
    QString Name;
    QByteArray Bytes;
};

void Fail(const QString& Message)
{
    std::fprintf(stderr, "resource_generator: %s\n", Message.toLocal8Bit().constData());
}

// Each file is replaced whole or not at all.
bool WriteWhole(const QString& Path, const QByteArray& Bytes)
{
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Bytes.size() || !File.commit()) {
        Fail(QStringLiteral("cannot write %1: %2").arg(Path, File.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(
            stderr, "usage: %s OUTPUT-FOLDER\n", argc > 0 ? argv[0] : "resource_generator");
        return 2;
    }
    const QString Folder = QFile::decodeName(argv[1]);
    if (!QFileInfo(Folder).isDir()) {
        Fail(QStringLiteral("%1 is not an existing folder").arg(Folder));
        return 1;
    }

    const FaceStyle Faces[] = {
        { 475, 433, qRgb(212, 208, 200), Mouth::Smile },
        { 469, 431, qRgb(255, 255, 255), Mouth::Straight },
        { 474, 429, qRgb(255, 255, 255), Mouth::Frown },
    };
    std::vector<Output> Outputs;
    int Number = 1;
    for (const FaceStyle& Style : Faces) {
        const QString Name = QStringLiteral("Image%1.png").arg(Number++);
        const QImage Face = DrawFace(Style);
        const QString Fault = CheckFaceBackground(Face, Style.Background);
        if (!Fault.isEmpty()) {
            Fail(QStringLiteral("%1: %2").arg(Name, Fault));
            return 1;
        }
        const QByteArray Png = EncodePngRgb(Face);
        if (Png.isEmpty()) {
            Fail(QStringLiteral("%1: the PNG encoder failed").arg(Name));
            return 1;
        }
        Outputs.push_back({ Name, Png });
    }
    const QByteArray Arrow = EncodePngRgb(DrawArrowGlyph());
    if (Arrow.isEmpty()) {
        Fail(QStringLiteral("Arrow.png: the PNG encoder failed"));
        return 1;
    }
    Outputs.push_back({ QStringLiteral("Arrow.png"), Arrow });
    const IndexedIcon Icon = DrawAxesIcon();
    Outputs.push_back({ QStringLiteral("MainIcon.ico"), EncodeIco16(Icon) });
    for (const int Size : ThemeIconSizes) {
        const QByteArray Png = EncodePng(DrawIconAt(Icon, Size));
        if (Png.isEmpty()) {
            Fail(QStringLiteral("%1: the PNG encoder failed").arg(ThemeIconName(Size)));
            return 1;
        }
        Outputs.push_back({ ThemeIconName(Size), Png });
    }
    Outputs.push_back({ ScalableIconName(), EncodeIconSvg(Icon) });

    const QDir Target(Folder);
    if (!Target.mkpath(QStringLiteral("icons"))) {
        Fail(QStringLiteral("cannot make the folder %1")
                 .arg(Target.filePath(QStringLiteral("icons"))));
        return 1;
    }
    for (const Output& File : Outputs) {
        if (!WriteWhole(Target.filePath(File.Name), File.Bytes))
            return 1;
    }
    return 0;
}
