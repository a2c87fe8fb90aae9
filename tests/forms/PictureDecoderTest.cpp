// The program's own pictures are read without Qt's image plugins: each must come out exactly as
// Qt reads it, any other file must still be read by Qt, and a damaged one must be refused whole.
#include "PictureDecoder.h"
#include "QtGraphics.h"
#include "QtResourcePaths.h"
#include "RowName.h"

#include <QBuffer>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>
#include <ostream>
#include <span>
#include <string>

namespace {
QByteArray ReadAll(const QString& Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

std::span<const std::byte> Bytes(const QByteArray& Data)
{
    return { reinterpret_cast<const std::byte*>(Data.constData()),
        static_cast<size_t>(Data.size()) };
}

// What Qt's own reader makes of the file, with the format told by its content.
QImage QtReads(const QString& Path) { return QImageReader(Path).read(); }

void ExpectSameImage(const QImage& Ours, const QImage& Qt)
{
    ASSERT_FALSE(Qt.isNull());
    EXPECT_EQ(Ours.format(), Qt.format());
    EXPECT_EQ(Ours.size(), Qt.size());
    EXPECT_EQ(Ours.dotsPerMeterX(), Qt.dotsPerMeterX());
    EXPECT_EQ(Ours.dotsPerMeterY(), Qt.dotsPerMeterY());
    EXPECT_TRUE(Ours == Qt) << "the pixels differ";
}

QString WriteFile(const QTemporaryDir& Folder, const char* Name, const QByteArray& Data)
{
    const QString path = Folder.filePath(QString::fromLatin1(Name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(Data) != Data.size())
        return {};
    return path;
}

QByteArray Encoded(const QImage& Picture, const char* Format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    Picture.save(&buffer, Format);
    return data;
}

// A picture with a different colour in every pixel, so that a row or channel out of place shows.
QImage Gradient(int Width, int Height)
{
    QImage picture(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x)
            picture.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x + y) * 5 % 256));
    }
    return picture;
}

// Colours from a fixed pseudo-random sequence: libpng packs such rows under all five filters,
// its choice row by row, and in several IDAT chunks.
QImage Noise(int Width, int Height)
{
    QImage picture(Width, Height, QImage::Format_RGB32);
    quint32 state = 12345;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            state = state * 1103515245u + 12345u;
            // Smooth in places, so that every filter wins somewhere.
            const int smooth = (y / 8) % 2 == 0 ? x * 3 + y : 0;
            picture.setPixel(x, y,
                qRgb((smooth + static_cast<int>(state >> 24) % (y % 5 * 20 + 1)) % 256,
                    (smooth * 2 + static_cast<int>(state >> 16) % 7) % 256,
                    static_cast<int>(state >> 8) % 256));
        }
    }
    return picture;
}

class OwnResourceTest : public ::testing::TestWithParam<const char*> { };

TEST_P(OwnResourceTest, ReadsExactlyWhatQtReads)
{
    const QString path = QString::fromLatin1(GetParam());
    ASSERT_TRUE(DecodeOwnPicture(Bytes(ReadAll(path)))) << "not read by our own reader";
    ExpectSameImage(ReadPicture(path), QtReads(path));
}

INSTANTIATE_TEST_SUITE_P(Files, OwnResourceTest,
    ::testing::Values(Image1Path, Image2Path, Image3Path, ArrowPath, MainIconPath),
    [](const auto& Info) {
        std::string name(Info.param + 2);
        return name.substr(0, name.find('.'));
    });

TEST(ReadIconTest, GivesTheSizesAndPixelsOfQtsIcon)
{
    const QString path = QString::fromLatin1(MainIconPath);
    const QIcon ours = ReadIcon(path);
    const QIcon qt(path);
    EXPECT_EQ(ours.availableSizes(), qt.availableSizes());
    for (const QSize size : { QSize(16, 16), QSize(32, 32), QSize(48, 48) }) {
        ExpectSameImage(ours.pixmap(size).toImage(), qt.pixmap(size).toImage());
    }
}

struct ForeignCase {
    const char* Name;
    QByteArray Data;
    bool OursReads; // a bitmap of our own kind, written by Qt rather than by us
};

void PrintTo(const ForeignCase& Case, std::ostream* Out) { *Out << Case.Name; }

QByteArray TopDown(QByteArray Bitmap)
{
    // Negating the height and reversing the rows gives the same picture stored top-down.
    const int width = Gradient(5, 3).width();
    const int stride = (width * 3 + 3) / 4 * 4;
    const int height = 3;
    const QByteArray rows = Bitmap.mid(54);
    QByteArray reversed;
    for (int y = height - 1; y >= 0; --y)
        reversed += rows.mid(y * stride, stride);
    const qint32 negative = -height;
    std::memcpy(Bitmap.data() + 22, &negative, 4);
    return Bitmap.left(54) + reversed;
}

class ForeignFileTest : public ::testing::TestWithParam<ForeignCase> { };

TEST_P(ForeignFileTest, IsReadAsQtReadsIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = WriteFile(folder, "picture.bmp", GetParam().Data);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(DecodeOwnPicture(Bytes(GetParam().Data)).has_value(), GetParam().OursReads);
    // Qt is told the format by the suffix, as ReadPicture tells it; a PNG is renamed to match.
    const QString named = GetParam().Data.startsWith("\x89PNG")
        ? WriteFile(folder, "picture.png", GetParam().Data)
        : path;
    ExpectSameImage(ReadPicture(named), QtReads(named));
}

INSTANTIATE_TEST_SUITE_P(Files, ForeignFileTest,
    ::testing::Values(ForeignCase { "QtWrittenBitmap", Encoded(Gradient(5, 3), "bmp"), true },
        ForeignCase { "TopDownBitmap", TopDown(Encoded(Gradient(5, 3), "bmp")), true },
        ForeignCase { "PaletteBitmap",
            Encoded(Gradient(9, 4).convertToFormat(QImage::Format_Indexed8), "bmp"), false },
        ForeignCase { "MonochromeBitmap",
            Encoded(Gradient(9, 4).convertToFormat(QImage::Format_Mono), "bmp"), false },
        ForeignCase { "QtWrittenPng", Encoded(Gradient(6, 6), "png"), true },
        ForeignCase { "QtWrittenPngOfManyChunks", Encoded(Noise(160, 120), "png"), true },
        ForeignCase { "GreyPng",
            Encoded(Gradient(9, 4).convertToFormat(QImage::Format_Grayscale8), "png"), false },
        ForeignCase { "PalettePng",
            Encoded(Gradient(9, 4).convertToFormat(QImage::Format_Indexed8), "png"), false },
        ForeignCase { "AlphaPng",
            Encoded(Gradient(9, 4).convertToFormat(QImage::Format_ARGB32), "png"), false },
        ForeignCase { "SixteenBitPng",
            Encoded(Gradient(9, 4).convertToFormat(QImage::Format_RGBX64), "png"), false }),
    RowName());

struct DamageCase {
    const char* Name;
    const char* Path;
};

void PrintTo(const DamageCase& Case, std::ostream* Out) { *Out << Case.Name; }

class DamagedFileTest : public ::testing::TestWithParam<DamageCase> { };

// Cut at every length, and with each header field turned to nonsense, the file is refused whole
// or read in full; the sanitizer build shows that nothing is read beyond the bytes.
TEST_P(DamagedFileTest, IsRefusedWholeAtEveryCut)
{
    const QByteArray file = ReadAll(QString::fromLatin1(GetParam().Path));
    ASSERT_GT(file.size(), 100);
    const auto full = DecodeOwnPicture(Bytes(file));
    ASSERT_TRUE(full);
    for (qsizetype cut = 0; cut < file.size(); ++cut)
        ASSERT_FALSE(DecodeOwnPicture(Bytes(file.left(cut)))) << "cut at " << cut;
    for (qsizetype at = 0; at < 100; ++at) {
        QByteArray bent = file;
        bent[at] = static_cast<char>(0xFF);
        const auto picture = DecodeOwnPicture(Bytes(bent));
        if (picture) {
            EXPECT_EQ(picture->Pixels.size(),
                static_cast<size_t>(picture->Width) * static_cast<size_t>(picture->Height))
                << "byte " << at;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest,
    ::testing::Values(DamageCase { "Arrow", ArrowPath }, DamageCase { "MainIcon", MainIconPath },
        DamageCase { "Image1", Image1Path }),
    RowName());

TEST(DamagedFileTest, AMissingFileIsNull)
{
    EXPECT_TRUE(ReadPicture(QStringLiteral(":/NoSuchPicture.bmp")).isNull());
}
}
