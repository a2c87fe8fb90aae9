// The toolkit's own PNG reader, on files made here chunk by chunk: rows under each of the five
// filters, the data split over chunks, the chunks a reader skips, and each way a file can be
// wrong, which gives nothing at all. Damage inside a chunk is made with its checksum right, so
// that the reader's later checks are the ones tried.
#include "PngDecoder.h"
#include "PictureDecoder.h"

#include "DeflateWriter.h"
#include "PngWriter.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace {
using png::AppendU32;
using png::Bytes;
using png::Chunk;

constexpr int Width = 4;
constexpr int Height = 5;

struct Rgb {
    uint8_t Red;
    uint8_t Green;
    uint8_t Blue;
};

// A different colour in every pixel, with steps that make each filter's prediction differ.
Rgb ColourAt(int X, int Y)
{
    return { static_cast<uint8_t>(X * 61 + Y * 7), static_cast<uint8_t>(250 - Y * 47 + X * 3),
        static_cast<uint8_t>((X + Y) * 40 + 5) };
}

Bytes Row(int Y)
{
    Bytes row;
    for (int x = 0; x < Width; ++x) {
        const Rgb colour = ColourAt(x, Y);
        row.push_back(colour.Red);
        row.push_back(colour.Green);
        row.push_back(colour.Blue);
    }
    return row;
}

// The filtered scan lines of the picture's first Rows rows (again from the top past the last),
// row Y under Filters[Y % size].
Bytes Scanlines(const Bytes& Filters, int Rows = Height)
{
    std::vector<Bytes> rows;
    for (int y = 0; y < Rows; ++y)
        rows.push_back(Row(y % Height));
    return png::Scanlines(rows, Filters);
}

Bytes ZlibStored(const Bytes& Content)
{
    deflate::Writer out;
    out.Stored(Content, true);
    return deflate::Zlib(out.Finish(), Content);
}

Bytes Header(uint32_t PictureWidth = Width, uint32_t PictureHeight = Height, uint8_t Depth = 8,
    uint8_t Colour = 2, uint8_t Compression = 0, uint8_t Filter = 0, uint8_t Interlace = 0)
{
    return png::Header(PictureWidth, PictureHeight, Depth, Colour, Compression, Filter, Interlace);
}

Bytes Png(const std::vector<Chunk>& Chunks) { return png::File(Chunks); }

const Bytes Data = ZlibStored(Scanlines({ 0, 1, 2, 3, 4 }));

// The usual file, with Between put after the header and After after the data.
Bytes PngWith(const std::vector<Chunk>& Between, const std::vector<Chunk>& After = {})
{
    std::vector<Chunk> chunks { { "IHDR", Header() } };
    chunks.insert(chunks.end(), Between.begin(), Between.end());
    chunks.push_back({ "IDAT", Data });
    chunks.insert(chunks.end(), After.begin(), After.end());
    chunks.push_back({ "IEND", {} });
    return Png(chunks);
}

Bytes Plain(Bytes Header, const Bytes& ImageData = Data)
{
    return Png({ { "IHDR", std::move(Header) }, { "IDAT", ImageData }, { "IEND", {} } });
}

Bytes Resolution(uint32_t X, uint32_t Y, uint8_t Unit)
{
    Bytes data;
    AppendU32(data, X);
    AppendU32(data, Y);
    data.push_back(Unit);
    return data;
}

Bytes SplitData()
{
    const auto third = static_cast<std::ptrdiff_t>(Data.size() / 3);
    return Png({ { "IHDR", Header() }, { "IDAT", Bytes(Data.begin(), Data.begin() + third) },
        { "IDAT", {} }, { "IDAT", Bytes(Data.begin() + third, Data.end()) }, { "IEND", {} } });
}

Bytes Changed(Bytes File, size_t At, uint8_t Value)
{
    File[At] = Value;
    return File;
}

Bytes Cut(Bytes File, size_t Dropped)
{
    File.erase(File.end() - static_cast<std::ptrdiff_t>(Dropped), File.end());
    return File;
}

Bytes Appended(Bytes File)
{
    File.push_back(0);
    return File;
}

std::vector<uint32_t> ExpectedPixels()
{
    std::vector<uint32_t> pixels;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const Rgb colour = ColourAt(x, y);
            pixels.push_back(OpaquePixel(colour.Red, colour.Green, colour.Blue));
        }
    }
    return pixels;
}

struct GoodCase {
    const char* Name;
    Bytes File;
    int32_t DotsPerMeterX = 0;
    int32_t DotsPerMeterY = 0;
};

void PrintTo(const GoodCase& Case, std::ostream* Out) { *Out << Case.Name; }

class PngGoodFileTest : public ::testing::TestWithParam<GoodCase> { };

TEST_P(PngGoodFileTest, GivesEveryPixel)
{
    const Bytes& file = GetParam().File;
    const std::span<const std::byte> bytes = std::as_bytes(std::span(file));
    const std::optional<DecodedPicture> picture = DecodeOwnPicture(bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Shape, DecodedPicture::Kind::Opaque);
    EXPECT_EQ(picture->Width, Width);
    EXPECT_EQ(picture->Height, Height);
    EXPECT_EQ(picture->Pixels, ExpectedPixels());
    EXPECT_EQ(picture->DotsPerMeterX, GetParam().DotsPerMeterX);
    EXPECT_EQ(picture->DotsPerMeterY, GetParam().DotsPerMeterY);
}

INSTANTIATE_TEST_SUITE_P(Files, PngGoodFileTest,
    ::testing::Values(GoodCase { "EveryFilter", PngWith({}) },
        GoodCase { "NoFilter", Plain(Header(), ZlibStored(Scanlines({ 0 }))) },
        GoodCase { "Sub", Plain(Header(), ZlibStored(Scanlines({ 1 }))) },
        GoodCase { "Up", Plain(Header(), ZlibStored(Scanlines({ 2 }))) },
        GoodCase { "Average", Plain(Header(), ZlibStored(Scanlines({ 3 }))) },
        GoodCase { "Paeth", Plain(Header(), ZlibStored(Scanlines({ 4 }))) },
        GoodCase { "DataOverThreeChunks", SplitData() },
        GoodCase { "SkippedChunks", PngWith({ { "tEXt", { 'a', 0, 'b' } } }, { { "tIME", {} } }) },
        GoodCase { "SuggestedPalette", PngWith({ { "PLTE", { 1, 2, 3 } } }) },
        GoodCase {
            "ResolutionInMetres", PngWith({ { "pHYs", Resolution(3780, 2835, 1) } }), 3780, 2835 },
        GoodCase { "ResolutionWithoutUnit", PngWith({ { "pHYs", Resolution(3780, 2835, 0) } }) }),
    RowName());

struct BadCase {
    const char* Name;
    Bytes File;
};

void PrintTo(const BadCase& Case, std::ostream* Out) { *Out << Case.Name; }

class PngBadFileTest : public ::testing::TestWithParam<BadCase> { };

TEST_P(PngBadFileTest, GivesNothing)
{
    const Bytes& file = GetParam().File;
    EXPECT_FALSE(DecodeOwnPicture(std::as_bytes(std::span(file))));
}

constexpr auto LargestSide = static_cast<uint32_t>(MaxOwnPictureSide);

// The first chunk's length field, and the last byte of the IHDR chunk's checksum.
constexpr size_t HeaderLengthAt = 8;
constexpr size_t HeaderChecksumEnd = 8 + 12 + 13;

INSTANTIATE_TEST_SUITE_P(Files, PngBadFileTest,
    ::testing::Values(BadCase { "SignatureOnly", Cut(PngWith({}), PngWith({}).size() - 8) },
        BadCase { "SignatureWrong", Changed(PngWith({}), 1, 'p') },
        BadCase { "CutInTheLastChunk", Cut(PngWith({}), 1) },
        BadCase { "NoEnd", Cut(PngWith({}), 12) },
        BadCase { "BytesAfterTheEnd", Appended(PngWith({})) },
        BadCase { "TwoEnds", PngWith({}, { { "IEND", {} } }) },
        BadCase {
            "EndWithData", Png({ { "IHDR", Header() }, { "IDAT", Data }, { "IEND", { 0 } } }) },
        BadCase { "HeaderNotFirst",
            Png({ { "tEXt", { 'a', 0 } }, { "IHDR", Header() }, { "IDAT", Data },
                { "IEND", {} } }) },
        BadCase { "TwoHeaders", PngWith({ { "IHDR", Header() } }) },
        BadCase { "HeaderTooShort", Plain(Cut(Header(), 1)) },
        BadCase { "HeaderChecksumWrong", Changed(PngWith({}), HeaderChecksumEnd - 1, 0) },
        BadCase { "DataChecksumWrong",
            Png({ { "IHDR", Header() }, { "IDAT", Data, false }, { "IEND", {} } }) },
        BadCase { "EndChecksumWrong",
            Png({ { "IHDR", Header() }, { "IDAT", Data }, { "IEND", {}, false } }) },
        BadCase { "ChunkLongerThanTheFile", Changed(PngWith({}), HeaderLengthAt + 2, 0x10) },
        BadCase { "ChunkLongerThanAllowed", Changed(PngWith({}), HeaderLengthAt, 0x80) },
        BadCase { "NoData", Png({ { "IHDR", Header() }, { "IEND", {} } }) },
        BadCase { "DataSplitByAnotherChunk",
            Png({ { "IHDR", Header() }, { "IDAT", Bytes(Data.begin(), Data.begin() + 10) },
                { "tEXt", { 'a', 0 } }, { "IDAT", Bytes(Data.begin() + 10, Data.end()) },
                { "IEND", {} } }) },
        BadCase { "UnknownCriticalChunk", PngWith({ { "ABCD", {} } }) },
        BadCase { "ChunkNameNotLetters", PngWith({ { "ab1d", {} } }) },
        BadCase { "PaletteAfterTheData", PngWith({}, { { "PLTE", { 1, 2, 3 } } }) },
        BadCase { "Grey", Plain(Header(Width, Height, 8, 0)) },
        BadCase { "Palette", Plain(Header(Width, Height, 8, 3)) },
        BadCase { "RgbWithAlpha", Plain(Header(Width, Height, 8, 6)) },
        BadCase { "SixteenBits", Plain(Header(Width, Height, 16)) },
        BadCase { "OtherCompression", Plain(Header(Width, Height, 8, 2, 1)) },
        BadCase { "OtherFilterMethod", Plain(Header(Width, Height, 8, 2, 0, 1)) },
        BadCase { "Interlaced", Plain(Header(Width, Height, 8, 2, 0, 0, 1)) },
        BadCase { "NoWidth", Plain(Header(0, Height)) },
        BadCase { "NoHeight", Plain(Header(Width, 0)) },
        BadCase { "WiderThanOurs", Plain(Header(LargestSide + 1, Height)) },
        BadCase { "TallerThanOurs", Plain(Header(Width, LargestSide + 1)) },
        BadCase { "HugeSizeForLittleData", Plain(Header(LargestSide, LargestSide)) },
        BadCase { "RowMissing", Plain(Header(), ZlibStored(Scanlines({ 0 }, Height - 1))) },
        BadCase { "RowTooMany", Plain(Header(), ZlibStored(Scanlines({ 0 }, Height + 1))) },
        BadCase { "UnknownFilter", Plain(Header(), ZlibStored(Scanlines({ 0, 5 }))) },
        BadCase { "DataChecksumOfOtherRows",
            Plain(Header(), Changed(Data, Data.size() - 1, static_cast<uint8_t>(~Data.back()))) }),
    RowName());
}
