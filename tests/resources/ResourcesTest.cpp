#include "QtResourcePaths.h"
#include "RowName.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

namespace {

// QIcon keeps pixmaps, which need a GUI application; one lives for the whole run.
class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        m_App = std::make_unique<QGuiApplication>(m_Argc, m_Argv);
    }
    void TearDown() override { m_App.reset(); }

private:
    char m_Name[15] = "resources_test";
    char* m_Argv[2] = { m_Name, nullptr };
    int m_Argc = 1;
    std::unique_ptr<QGuiApplication> m_App;
};

[[maybe_unused]] const auto* const RegisteredEnvironment
    = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

QByteArray ReadAll(const QString& Path)
{
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
        return {};
    return File.readAll();
}

std::uint32_t U16At(const QByteArray& Bytes, qsizetype Offset)
{
    return static_cast<std::uint8_t>(Bytes[Offset])
        | static_cast<std::uint32_t>(static_cast<std::uint8_t>(Bytes[Offset + 1])) << 8;
}

std::uint32_t U32At(const QByteArray& Bytes, qsizetype Offset)
{
    return U16At(Bytes, Offset) | U16At(Bytes, Offset + 2) << 16;
}

QRgb ColourAt(const QImage& Picture, int X, int Y) { return Picture.pixel(X, Y) & 0xFFFFFFu; }

constexpr QRgb Grey = 0xD4D0C8; // 212, 208, 200
constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Green = 0x008000;
constexpr QRgb Black = 0x000000;
constexpr QRgb Yellow = 0xFFFF00;
constexpr QRgb Olive = 0xCDCD00;
constexpr QRgb Magenta = 0xFF00FF;

constexpr int ThemeSizes[] = { 16, 32, 48, 64, 128, 256 };

QStringList ThemeIconFiles()
{
    QStringList Names;
    for (const int Size : ThemeSizes)
        Names << QStringLiteral("quiz-%1.png").arg(Size);
    return Names << QStringLiteral("quiz.svg");
}

struct GeneratorRun {
    int ExitCode = -1;
    QString Errors;
};

GeneratorRun RunGenerator(const QStringList& Arguments)
{
    QProcess Generator;
    Generator.start(QStringLiteral(RESOURCE_GENERATOR_PATH), Arguments);
    // A bound against a hung child, not a measure of speed.
    if (!Generator.waitForFinished(120000) || Generator.exitStatus() != QProcess::NormalExit)
        return {};
    return { Generator.exitCode(), QString::fromLocal8Bit(Generator.readAllStandardError()) };
}

TEST(ResourceGeneratorTest, DrawsExactlyTheEmbeddedFiles)
{
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const GeneratorRun Run = RunGenerator({ Folder.path() });
    ASSERT_EQ(Run.ExitCode, 0) << Run.Errors.toStdString();

    // PNG files are compared as pictures: zlib may pack the same pixels differently from one
    // version to the next.
    for (const char* Path : QuizResourcePaths()) {
        const QString Embedded = QString::fromLatin1(Path);
        ASSERT_FALSE(ReadAll(Embedded).isEmpty()) << Path << " is not embedded";
        const QString Drawn = Folder.filePath(QString::fromLatin1(Path + 2));
        if (Embedded.endsWith(QLatin1String(".png"))) {
            const QImage Fresh = QImage(Drawn);
            ASSERT_FALSE(Fresh.isNull()) << Path << " is not drawn";
            EXPECT_TRUE(Fresh == QImage(Embedded)) << Path << " differs from a fresh drawing";
            continue;
        }
        EXPECT_TRUE(ReadAll(Drawn) == ReadAll(Embedded)) << Path << " differs from a fresh drawing";
    }

    // So are the theme's icons.
    const QDir Committed(QStringLiteral(THEME_ICONS_FOLDER));
    for (const QString& Name : ThemeIconFiles()) {
        const QString Drawn = Folder.filePath(QStringLiteral("icons/") + Name);
        if (Name.endsWith(QLatin1String(".svg"))) {
            EXPECT_TRUE(ReadAll(Drawn) == ReadAll(Committed.filePath(Name)))
                << Name.toStdString() << " differs from a fresh drawing";
            continue;
        }
        const QImage Fresh = QImage(Drawn).convertToFormat(QImage::Format_ARGB32);
        const QImage Kept = QImage(Committed.filePath(Name)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(Kept.isNull()) << Name.toStdString() << " is not committed";
        EXPECT_TRUE(Fresh == Kept) << Name.toStdString() << " differs from a fresh drawing";
    }
}

struct BadCall {
    const char* Name;
    // Arguments after the program name; "@" stands for the temporary folder.
    QStringList Arguments;
    int ExitCode;
    const char* Complaint;
};

void PrintTo(const BadCall& Case, std::ostream* Out) { *Out << Case.Name; }

class ResourceGeneratorBadCallTest : public ::testing::TestWithParam<BadCall> { };

TEST_P(ResourceGeneratorBadCallTest, ComplainsAndWritesNothing)
{
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    QFile Plain(Folder.filePath(QStringLiteral("plain.txt")));
    ASSERT_TRUE(Plain.open(QIODevice::WriteOnly));
    Plain.close();

    QStringList Arguments;
    for (const QString& Argument : GetParam().Arguments)
        Arguments << QString(Argument).replace(QLatin1Char('@'), Folder.path());
    const GeneratorRun Run = RunGenerator(Arguments);

    EXPECT_EQ(Run.ExitCode, GetParam().ExitCode);
    EXPECT_TRUE(Run.Errors.contains(QLatin1String(GetParam().Complaint)))
        << Run.Errors.toStdString();
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("plain.txt") });
}

INSTANTIATE_TEST_SUITE_P(Calls, ResourceGeneratorBadCallTest,
    ::testing::Values(BadCall { "NoFolder", {}, 2, "usage:" },
        BadCall { "TwoFolders", { "@", "@" }, 2, "usage:" },
        BadCall { "MissingFolder", { "@/missing" }, 1, "is not an existing folder" },
        BadCall { "FileInsteadOfFolder", { "@/plain.txt" }, 1, "is not an existing folder" }),
    RowName());

struct BitmapCase {
    const char* Name;
    const char* Path;
    int Width;
    int Height;
};

void PrintTo(const BitmapCase& Case, std::ostream* Out) { *Out << Case.Name; }

std::uint32_t BigEndianU32At(const QByteArray& Bytes, qsizetype Offset)
{
    std::uint32_t Value = 0;
    for (qsizetype At = Offset; At < Offset + 4; ++At)
        Value = Value << 8 | static_cast<std::uint8_t>(Bytes[At]);
    return Value;
}

class PngFormatTest : public ::testing::TestWithParam<BitmapCase> { };

// What the program's own PNG reader takes, and nothing it would skip: IHDR, one IDAT, IEND.
TEST_P(PngFormatTest, IsEightBitRgbWithoutInterlaceInThreeChunks)
{
    const BitmapCase& Case = GetParam();
    const QByteArray Bytes = ReadAll(QString::fromLatin1(Case.Path));
    ASSERT_GT(Bytes.size(), 8 + 25 + 12 + 12);
    EXPECT_EQ(Bytes.left(8), QByteArray("\x89PNG\r\n\x1A\n", 8));
    EXPECT_EQ(BigEndianU32At(Bytes, 8), 13u);
    EXPECT_EQ(Bytes.mid(12, 4), QByteArray("IHDR"));
    EXPECT_EQ(BigEndianU32At(Bytes, 16), static_cast<std::uint32_t>(Case.Width));
    EXPECT_EQ(BigEndianU32At(Bytes, 20), static_cast<std::uint32_t>(Case.Height));
    EXPECT_EQ(Bytes.mid(24, 5), QByteArray("\x08\x02\x00\x00\x00", 5))
        << "8 bits, RGB, deflate, adaptive filters, no interlace";
    const qsizetype Data = 8 + 25;
    EXPECT_EQ(Bytes.mid(Data + 4, 4), QByteArray("IDAT"));
    const qsizetype End = Data + 12 + BigEndianU32At(Bytes, Data);
    ASSERT_EQ(Bytes.size(), End + 12) << "IEND right after the one IDAT";
    EXPECT_EQ(Bytes.mid(End, 8), QByteArray("\x00\x00\x00\x00IEND", 8));

    const QImage Picture(QString::fromLatin1(Case.Path));
    EXPECT_EQ(Picture.size(), QSize(Case.Width, Case.Height));
}

INSTANTIATE_TEST_SUITE_P(Files, PngFormatTest,
    ::testing::Values(BitmapCase { "Arrow", ArrowPath, 34, 25 },
        BitmapCase { "Image1", Image1Path, 475, 433 },
        BitmapCase { "Image2", Image2Path, 469, 431 },
        BitmapCase { "Image3", Image3Path, 474, 429 }),
    RowName());

TEST(ArrowGlyphTest, GreenArrowWithBlackShadowOnGreyInThreeColours)
{
    const QImage Glyph(QString::fromLatin1(ArrowPath));
    ASSERT_EQ(Glyph.size(), QSize(34, 25));
    QSet<QRgb> Colours;
    for (int Y = 0; Y < Glyph.height(); ++Y) {
        for (int X = 0; X < Glyph.width(); ++X)
            Colours.insert(ColourAt(Glyph, X, Y));
    }
    EXPECT_EQ(Colours, (QSet<QRgb> { Grey, Green, Black }));
    EXPECT_EQ(ColourAt(Glyph, 0, 24), Grey) << "the transparent colour is the grey";

    for (int Y = 6; Y <= 15; ++Y) {
        for (int X = 2; X <= 22; ++X)
            ASSERT_EQ(ColourAt(Glyph, X, Y), Green) << "shaft at " << X << "," << Y;
    }
    for (int X = 2; X <= 22; ++X)
        EXPECT_EQ(ColourAt(Glyph, X, 5), Grey) << "above the shaft at " << X;
    EXPECT_EQ(ColourAt(Glyph, 1, 10), Grey);
    EXPECT_EQ(ColourAt(Glyph, 2, 16), Grey);
    EXPECT_EQ(ColourAt(Glyph, 3, 16), Grey);
    for (int X = 4; X <= 22; ++X)
        EXPECT_EQ(ColourAt(Glyph, X, 16), Black) << "shadow under the shaft at " << X;
    for (int X = 2; X <= 22; ++X)
        EXPECT_EQ(ColourAt(Glyph, X, 17), Grey) << "the shadow is one pixel deep at " << X;

    for (int Y = 0; Y <= 24; ++Y)
        EXPECT_EQ(ColourAt(Glyph, 23, Y), Green) << "the head's left side at row " << Y;
    EXPECT_EQ(ColourAt(Glyph, 32, 11), Green);
    EXPECT_EQ(ColourAt(Glyph, 32, 12), Green);
    EXPECT_EQ(ColourAt(Glyph, 32, 10), Grey);
    EXPECT_EQ(ColourAt(Glyph, 33, 11), Grey);
    EXPECT_EQ(ColourAt(Glyph, 33, 12), Grey);

    // Column by column the head narrows to the tip; black lies just under it, never over it.
    int PreviousHeight = 26;
    for (int X = 24; X <= 32; ++X) {
        int Top = 0;
        while (Top < 25 && ColourAt(Glyph, X, Top) != Green)
            ++Top;
        int Bottom = Top;
        while (Bottom + 1 < 25 && ColourAt(Glyph, X, Bottom + 1) == Green)
            ++Bottom;
        ASSERT_LT(Top, 25) << "column " << X << " has no head";
        EXPECT_LT(Bottom - Top + 1, PreviousHeight) << "column " << X;
        PreviousHeight = Bottom - Top + 1;
        if (Top > 0) {
            EXPECT_EQ(ColourAt(Glyph, X, Top - 1), Grey) << "over the head at column " << X;
        }
        ASSERT_LT(Bottom, 24) << "column " << X;
        EXPECT_EQ(ColourAt(Glyph, X, Bottom + 1), Black) << "under the head at column " << X;
    }
}

enum class MouthShape { Sags, Level, Bulges };

struct FaceCase {
    const char* Name;
    const char* Path;
    int Width;
    int Height;
    QRgb Background;
    MouthShape Mouth;
};

void PrintTo(const FaceCase& Case, std::ostream* Out) { *Out << Case.Name; }

class FacePictureTest : public ::testing::TestWithParam<FaceCase> { };

// What the grade's face says; its every pixel is pinned by DrawsExactlyTheEmbeddedFiles, so
// this checks only what a drawing made anew must still say: its ground, a yellow head with
// olive eyes, and a mouth that smiles, stays level or turns down with the verdict.
TEST_P(FacePictureTest, TellsTheVerdictOnItsGround)
{
    const QImage Face(QString::fromLatin1(GetParam().Path));
    ASSERT_EQ(Face.size(), QSize(GetParam().Width, GetParam().Height));
    const int Width = Face.width();
    const int Height = Face.height();
    for (const QPoint Corner : { QPoint(0, 0), QPoint(Width - 1, 0), QPoint(0, Height - 1),
             QPoint(Width - 1, Height - 1) })
        EXPECT_EQ(ColourAt(Face, Corner.x(), Corner.y()), GetParam().Background);
    EXPECT_EQ(ColourAt(Face, Width / 2, Height * 55 / 100), Yellow);
    for (const int EyeColumn : { Width * 34 / 100, Width * 65 / 100 })
        EXPECT_EQ(ColourAt(Face, EyeColumn, Height * 36 / 100), Olive) << "eye at " << EyeColumn;

    // The mouth: the first dark row under the eyes, at its ends and in its middle.
    const auto mouthRow = [&Face, Height](int Column) {
        for (int Row = Height * 58 / 100; Row < Height * 87 / 100; ++Row) {
            if (qRed(Face.pixel(Column, Row)) < 128)
                return Row;
        }
        return -1;
    };
    // The head stands a little left of the picture's middle.
    const int Centre = Width * 494 / 1000;
    const int LeftEnd = mouthRow(Centre - Width * 24 / 100);
    const int RightEnd = mouthRow(Centre + Width * 24 / 100);
    const int Middle = mouthRow(Centre);
    ASSERT_GE(LeftEnd, 0);
    ASSERT_GE(Middle, 0);
    EXPECT_NEAR(LeftEnd, RightEnd, 2) << "the mouth is symmetric";
    // Rows grow downwards: a smile's middle hangs lower than its ends.
    switch (GetParam().Mouth) {
    case MouthShape::Sags:
        EXPECT_GT(Middle - LeftEnd, 20);
        break;
    case MouthShape::Level:
        EXPECT_NEAR(Middle, LeftEnd, 1);
        break;
    case MouthShape::Bulges:
        EXPECT_GT(LeftEnd - Middle, 20);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, FacePictureTest,
    ::testing::Values(FaceCase { "SmilingOnGrey", Image1Path, 475, 433, Grey, MouthShape::Sags },
        FaceCase { "StraightOnWhite", Image2Path, 469, 431, White, MouthShape::Level },
        FaceCase { "SadOnWhite", Image3Path, 474, 429, White, MouthShape::Bulges }),
    RowName());

TEST(MainIconTest, FileHoldsOne32PixelImageIn16StandardColoursWithMask)
{
    const QByteArray Bytes = ReadAll(QString::fromLatin1(MainIconPath));
    constexpr int ImageBytes = 40 + 16 * 4 + 32 * 16 + 32 * 4;
    ASSERT_EQ(Bytes.size(), 6 + 16 + ImageBytes);
    EXPECT_EQ(U16At(Bytes, 2), 1u) << "an icon, not a cursor";
    EXPECT_EQ(U16At(Bytes, 4), 1u) << "one image";
    EXPECT_EQ(static_cast<std::uint8_t>(Bytes[6]), 32);
    EXPECT_EQ(static_cast<std::uint8_t>(Bytes[7]), 32);
    EXPECT_EQ(static_cast<std::uint8_t>(Bytes[8]), 16) << "colours";
    EXPECT_EQ(U16At(Bytes, 12), 4u) << "bits per pixel";
    EXPECT_EQ(U32At(Bytes, 14), static_cast<std::uint32_t>(ImageBytes));
    EXPECT_EQ(U32At(Bytes, 18), 22u);
    EXPECT_EQ(U32At(Bytes, 22), 40u);
    EXPECT_EQ(U32At(Bytes, 26), 32u);
    EXPECT_EQ(U32At(Bytes, 30), 64u) << "the colour bitmap and its mask";
    EXPECT_EQ(U16At(Bytes, 36), 4u);
    EXPECT_EQ(U32At(Bytes, 38), 0u) << "compression";

    const std::uint32_t Standard[16]
        = { 0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
              0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF };
    for (int Entry = 0; Entry < 16; ++Entry) {
        const qsizetype At = 62 + Entry * 4;
        const std::uint32_t Rgb
            = static_cast<std::uint32_t>(static_cast<std::uint8_t>(Bytes[At + 2])) << 16
            | static_cast<std::uint32_t>(static_cast<std::uint8_t>(Bytes[At + 1])) << 8
            | static_cast<std::uint8_t>(Bytes[At]);
        EXPECT_EQ(Rgb, Standard[Entry]) << "palette entry " << Entry;
    }
}

TEST(MainIconTest, QtShowsMagentaAxesWithOpenArrowheadsOnTransparentGround)
{
    ASSERT_TRUE(QImageReader::supportedImageFormats().contains("ico"));
    const QImage Icon
        = QImage(QString::fromLatin1(MainIconPath)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(Icon.size(), QSize(32, 32));
    auto Opaque = [&](int X, int Y) { return qAlpha(Icon.pixel(X, Y)) != 0; };

    for (int Y = 0; Y < 32; ++Y) {
        for (int X = 0; X < 32; ++X) {
            if (Opaque(X, Y)) {
                ASSERT_EQ(Icon.pixel(X, Y), 0xFF000000u | Magenta) << X << "," << Y;
            }
        }
    }
    for (const QPoint Corner : { QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31) })
        EXPECT_FALSE(Opaque(Corner.x(), Corner.y())) << Corner.x() << "," << Corner.y();

    for (int Along = 0; Along < 32; ++Along) {
        for (int Across = 14; Across <= 16; ++Across) {
            EXPECT_TRUE(Opaque(Across, Along)) << "vertical axis at " << Across << "," << Along;
            EXPECT_TRUE(Opaque(Along, Across)) << "horizontal axis at " << Along << "," << Across;
        }
    }
    // Three pixels thick: clear on both sides away from the arrowheads.
    for (int Along : { 11, 20, 26, 31 }) {
        EXPECT_FALSE(Opaque(13, Along));
        EXPECT_FALSE(Opaque(17, Along));
    }
    for (int Along : { 0, 5, 11, 20 }) {
        EXPECT_FALSE(Opaque(Along, 13));
        EXPECT_FALSE(Opaque(Along, 17));
    }

    // An open arrowhead: arms that spread away from the tip, with clear ground between each arm
    // and the axis.
    auto ArmAt = [&](auto PixelAt, int Along, int Step) {
        int Across = Step;
        while (Across > -14 && Across < 14 && !PixelAt(Along, Across))
            Across += Step;
        return Across;
    };
    auto TopLeft = [&](int Row, int Offset) { return Opaque(14 + Offset, Row); };
    auto TopRight = [&](int Row, int Offset) { return Opaque(16 + Offset, Row); };
    auto RightUpper = [&](int Column, int Offset) { return Opaque(31 - Column, 14 + Offset); };
    auto RightLower = [&](int Column, int Offset) { return Opaque(31 - Column, 16 + Offset); };
    EXPECT_LT(ArmAt(TopLeft, 5, -1), ArmAt(TopLeft, 2, -1));
    EXPECT_LT(ArmAt(TopLeft, 5, -1), -2);
    EXPECT_GT(ArmAt(TopRight, 5, 1), ArmAt(TopRight, 2, 1));
    EXPECT_GT(ArmAt(TopRight, 5, 1), 2);
    EXPECT_LT(ArmAt(RightUpper, 5, -1), ArmAt(RightUpper, 2, -1));
    EXPECT_LT(ArmAt(RightUpper, 5, -1), -2);
    EXPECT_GT(ArmAt(RightLower, 5, 1), ArmAt(RightLower, 2, 1));
    EXPECT_GT(ArmAt(RightLower, 5, 1), 2);

    const QIcon AppIcon(QString::fromLatin1(MainIconPath));
    EXPECT_TRUE(AppIcon.availableSizes().contains(QSize(32, 32)));
    const QImage Shown
        = AppIcon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(Shown.pixel(0, 0)), 0);
    EXPECT_EQ(Shown.pixel(15, 15), 0xFF000000u | Magenta);
}

struct ThemeIconCase {
    const char* Name;
    int Size;
};

void PrintTo(const ThemeIconCase& Case, std::ostream* Out) { *Out << Case.Name; }

// The desktop's icons are the program's own icon at each size: whole pixels become blocks, and
// where a block's edge falls inside a pixel that pixel is partly covered, never another colour.
class ThemeIconTest : public ::testing::TestWithParam<ThemeIconCase> {
protected:
    void SetUp() override
    {
        m_Own = QImage(QString::fromLatin1(MainIconPath)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(m_Own.size(), QSize(32, 32));
        m_Icon = QImage(QDir(QStringLiteral(THEME_ICONS_FOLDER))
                            .filePath(QStringLiteral("quiz-%1.png").arg(GetParam().Size)))
                     .convertToFormat(QImage::Format_ARGB32);
    }

    QImage m_Own;
    QImage m_Icon;
};

TEST_P(ThemeIconTest, IsTheProgramsIconAtItsSize)
{
    const int Size = GetParam().Size;
    ASSERT_EQ(m_Icon.size(), QSize(Size, Size));

    int OwnOpaque = 0;
    for (int Y = 0; Y < 32; ++Y) {
        for (int X = 0; X < 32; ++X)
            OwnOpaque += qAlpha(m_Own.pixel(X, Y)) != 0 ? 1 : 0;
    }
    double Coverage = 0;
    for (int Y = 0; Y < Size; ++Y) {
        for (int X = 0; X < Size; ++X) {
            const QRgb Pixel = m_Icon.pixel(X, Y);
            Coverage += qAlpha(Pixel) / 255.0;
            if (Size % 32 == 0) {
                const QRgb Own = m_Own.pixel(X * 32 / Size, Y * 32 / Size);
                ASSERT_EQ(qAlpha(Pixel), qAlpha(Own)) << X << "," << Y;
                if (qAlpha(Own) != 0) {
                    ASSERT_EQ(Pixel & 0xFFFFFFu, Magenta) << X << "," << Y;
                }
            } else if (qAlpha(Pixel) != 0) {
                // A faint edge pixel keeps its colour only to the precision of its alpha.
                const int Slack = 255 / qAlpha(Pixel) + 1;
                ASSERT_NEAR(qRed(Pixel), 255, Slack) << X << "," << Y;
                ASSERT_NEAR(qGreen(Pixel), 0, Slack) << X << "," << Y;
                ASSERT_NEAR(qBlue(Pixel), 255, Slack) << X << "," << Y;
            }
        }
    }
    const double Scale = Size / 32.0;
    EXPECT_NEAR(Coverage, OwnOpaque * Scale * Scale, OwnOpaque * Scale * Scale * 0.01)
        << "the drawing covers as much of the icon as the program's own does";
    for (const QPoint Corner : { QPoint(0, 0), QPoint(Size - 1, 0), QPoint(Size - 1, Size - 1) })
        EXPECT_EQ(qAlpha(m_Icon.pixel(Corner)), 0) << Corner.x() << "," << Corner.y();
    // The middle of the axes' crossing is solid at every size.
    EXPECT_EQ(m_Icon.pixel(Size * 15 / 32, Size * 15 / 32), 0xFF000000u | Magenta);
}

// The scalable icon, drawn by Qt's own SVG renderer, is the same picture as the PNG of each size.
TEST_P(ThemeIconTest, ScalableIconDrawsTheSamePicture)
{
    QImageReader Reader(
        QDir(QStringLiteral(THEME_ICONS_FOLDER)).filePath(QStringLiteral("quiz.svg")));
    ASSERT_TRUE(Reader.canRead()) << "the SVG image plugin (libqt6svg6) is missing";
    Reader.setScaledSize(QSize(GetParam().Size, GetParam().Size));
    const QImage Scalable = Reader.read().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(Scalable.size(), m_Icon.size());
    int Worst = 0;
    for (int Y = 0; Y < Scalable.height(); ++Y) {
        for (int X = 0; X < Scalable.width(); ++X)
            Worst = std::max(
                Worst, std::abs(qAlpha(Scalable.pixel(X, Y)) - qAlpha(m_Icon.pixel(X, Y))));
    }
    EXPECT_LE(Worst, 2) << "largest difference of coverage, in 255ths";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ThemeIconTest,
    ::testing::Values(ThemeIconCase { "Px16", 16 }, ThemeIconCase { "Px32", 32 },
        ThemeIconCase { "Px48", 48 }, ThemeIconCase { "Px64", 64 }, ThemeIconCase { "Px128", 128 },
        ThemeIconCase { "Px256", 256 }),
    RowName());

} // namespace
