/*
 * Turns the bytes of an 8-bit RGB PNG into a DecodedPicture, or nothing at the first rule broken.
 * DecodePng checks the signature, lets ReadChunks walk and verify the chunks, checks the header
 * fields, inflates the image data, then restores the rows from top to bottom and converts their
 * pixels. PngParts holds views into the caller's bytes, so those must stay alive for the whole
 * decoding. Rows are restored in place, and a row needs the finished one above it, so their order
 * cannot change.
 */
#include "PngDecoder.h"

#include "Crc32.h"
#include "Inflate.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {
constexpr std::array<uint8_t, 8> Signature = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
// Width and height at four bytes each, then five one-byte fields, which DecodePng reads at offsets
// 8 to 12.
constexpr size_t HeaderBytes = 13;
constexpr size_t BytesPerPixel = 3;
constexpr uint32_t LargestChunk = 0x7FFFFFFF;

// Packs a name big-endian, as U32 reads it from the file, so that types compare as plain numbers:
// "IDAT" becomes 0x49444154. The array of five is four letters and the terminating zero.
constexpr uint32_t ChunkType(const char (&Name)[5])
{
    return static_cast<uint32_t>(Name[0]) << 24 | static_cast<uint32_t>(Name[1]) << 16
        | static_cast<uint32_t>(Name[2]) << 8 | static_cast<uint32_t>(Name[3]);
}

constexpr uint32_t HeaderChunk = ChunkType("IHDR");
constexpr uint32_t PaletteChunk = ChunkType("PLTE");
constexpr uint32_t DataChunk = ChunkType("IDAT");
constexpr uint32_t EndChunk = ChunkType("IEND");
constexpr uint32_t ResolutionChunk = ChunkType("pHYs");

uint8_t U8(std::span<const std::byte> Bytes, size_t At)
{
    return std::to_integer<uint8_t>(Bytes[At]);
}

// Most significant byte first, as PNG stores its numbers: 00 00 01 00 gives 256. The caller makes
// sure that four bytes are there.
uint32_t U32(std::span<const std::byte> Bytes, size_t At)
{
    return static_cast<uint32_t>(U8(Bytes, At)) << 24
        | static_cast<uint32_t>(U8(Bytes, At + 1)) << 16
        | static_cast<uint32_t>(U8(Bytes, At + 2)) << 8 | U8(Bytes, At + 3);
}

bool IsLetter(uint8_t Byte) { return (Byte >= 'A' && Byte <= 'Z') || (Byte >= 'a' && Byte <= 'z'); }

bool GoodName(uint32_t Type)
{
    for (int shift = 0; shift < 32; shift += 8) {
        if (!IsLetter(static_cast<uint8_t>(Type >> shift)))
            return false;
    }
    return true;
}

// A chunk a reader may not skip: its name begins with a capital.
bool Critical(uint32_t Type) { return (Type & 0x20000000u) == 0; }

// What a PNG's chunks hold for a picture of ours.
struct PngParts {
    std::span<const std::byte> Header;
    std::vector<std::span<const std::byte>> Data;
    std::span<const std::byte> Resolution;
};

// Every chunk after the signature, its checksum checked: IHDR first, the IDAT chunks one after
// the other, IEND last and at the file's end; an unknown critical chunk refuses the file.
std::optional<PngParts> ReadChunks(std::span<const std::byte> File)
{
    PngParts parts;
    bool dataEnded = false;
    for (size_t at = Signature.size();;) {
        // The 12 bytes are length, type and checksum, the least a chunk takes. Running out of
        // bytes before IEND ends here. The subtraction cannot wrap, as at never passes the file's
        // size.
        if (File.size() - at < 12)
            return std::nullopt;
        const uint32_t length = U32(File, at);
        const uint32_t type = U32(File, at + 4);
        // Subtracting from the size, which the check above allows, avoids a sum of at and length
        // that could overflow.
        if (length > LargestChunk || File.size() - at - 12 < length || !GoodName(type))
            return std::nullopt;
        const std::span<const std::byte> data = File.subspan(at + 8, length);
        // The checksum covers the type and the data but not the length, hence the start at at + 4
        // and the four extra bytes.
        if (Crc32(File.subspan(at + 4, length + 4)) != U32(File, at + 8 + length))
            return std::nullopt;
        at += 12 + length;
        // IHDR comes first, and only there.
        if ((type == HeaderChunk) != parts.Header.empty())
            return std::nullopt;
        if (type == DataChunk) {
            if (dataEnded)
                return std::nullopt;
            parts.Data.push_back(data);
            continue;
        }
        // Any other chunk after an IDAT closes the data, so IDAT, pHYs, IDAT is refused at the
        // second IDAT.
        dataEnded = !parts.Data.empty();
        if (type == HeaderChunk) {
            if (length != HeaderBytes)
                return std::nullopt;
            parts.Header = data;
        } else if (type == EndChunk) {
            // Demanding some data here is what lets DecodePng take Data[0] unchecked.
            if (length != 0 || at != File.size() || parts.Data.empty())
                return std::nullopt;
            return parts;
        } else if (type == PaletteChunk) {
            // An RGB picture's suggested palette, for screens of few colours: not needed here.
            if (dataEnded)
                return std::nullopt;
        } else if (Critical(type)) {
            return std::nullopt;
        } else if (type == ResolutionChunk && length == 9) {
            parts.Resolution = data;
        }
    }
}

// The image data as one zlib stream, however many IDAT chunks carry it.
std::vector<std::byte> Joined(const std::vector<std::span<const std::byte>>& Parts)
{
    std::vector<std::byte> joined;
    for (const std::span<const std::byte> part : Parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// Picks the neighbour nearest to Left + Up - UpLeft, ties going to Left, then Up; the encoder used
// the same order, so it must stay. Left 10, Up 20, UpLeft 15 estimate 15, which gives UpLeft.
uint8_t Paeth(uint8_t Left, uint8_t Up, uint8_t UpLeft)
{
    const int estimate = Left + Up - UpLeft;
    const int toLeft = std::abs(estimate - Left);
    const int toUp = std::abs(estimate - Up);
    const int toUpLeft = std::abs(estimate - UpLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft)
        return Left;
    return toUp <= toUpLeft ? Up : UpLeft;
}

uint8_t Prediction(uint8_t Filter, uint8_t Left, uint8_t Up, uint8_t UpLeft)
{
    switch (Filter) {
    case 1:
        return Left;
    case 2:
        return Up;
    case 3:
        // The sum is an int, so it does not wrap at 256: 255 and 254 give 254.
        return static_cast<uint8_t>((Left + Up) / 2);
    default:
        return Paeth(Left, Up, UpLeft);
    }
}

// Undoes one row's filter in place; Up is the row above, already undone (null for the first).
bool Unfilter(uint8_t Filter, uint8_t* Row, const uint8_t* Up, size_t Length)
{
    constexpr uint8_t NoFilter = 0;
    constexpr uint8_t LastFilter = 4; // Paeth
    if (Filter > LastFilter)
        return false;
    if (Filter == NoFilter)
        return true;
    // Goes left to right because the left neighbour, three bytes back, must already be restored.
    // Neighbours outside the picture count as 0, and the sum wraps modulo 256: 200 plus a
    // prediction of 100 gives 44.
    for (size_t i = 0; i < Length; ++i) {
        const uint8_t left = i >= BytesPerPixel ? Row[i - BytesPerPixel] : 0;
        const uint8_t up = Up != nullptr ? Up[i] : 0;
        const uint8_t upLeft = Up != nullptr && i >= BytesPerPixel ? Up[i - BytesPerPixel] : 0;
        Row[i] = static_cast<uint8_t>(Row[i] + Prediction(Filter, left, up, upLeft));
    }
    return true;
}

int32_t DotsPerMeter(std::span<const std::byte> Resolution, size_t At)
{
    constexpr uint8_t Metre = 1;
    // Byte 8 is the unit. ReadChunks keeps a resolution only when it is 9 bytes long, so this read
    // stays inside; 0 stands for no usable resolution.
    if (Resolution.empty() || U8(Resolution, 8) != Metre)
        return 0;
    const uint32_t dots = U32(Resolution, At);
    return dots <= static_cast<uint32_t>(std::numeric_limits<int32_t>::max())
        ? static_cast<int32_t>(dots)
        : 0;
}
}

bool IsPng(std::span<const std::byte> Bytes)
{
    if (Bytes.size() < Signature.size())
        return false;
    for (size_t i = 0; i < Signature.size(); ++i) {
        if (U8(Bytes, i) != Signature[i])
            return false;
    }
    return true;
}

std::optional<DecodedPicture> DecodePng(std::span<const std::byte> Bytes)
{
    // Must come before ReadChunks, which starts right behind the signature and would wrap its size
    // subtraction on a shorter file.
    if (!IsPng(Bytes))
        return std::nullopt;
    const std::optional<PngParts> parts = ReadChunks(Bytes);
    if (!parts)
        return std::nullopt;
    const std::span<const std::byte> header = parts->Header;
    const uint32_t width = U32(header, 0);
    const uint32_t height = U32(header, 4);
    constexpr uint8_t EightBits = 8;
    constexpr uint8_t Rgb = 2;
    if (width == 0 || width > MaxOwnPictureSide || height == 0 || height > MaxOwnPictureSide
        || U8(header, 8) != EightBits || U8(header, 9) != Rgb || U8(header, 10) != 0
        || U8(header, 11) != 0 || U8(header, 12) != 0)
        return std::nullopt;

    const size_t rowBytes = width * BytesPerPixel;
    const std::vector<std::byte> joined
        = parts->Data.size() > 1 ? Joined(parts->Data) : std::vector<std::byte>();
    // A single IDAT is read where it lies; joined is filled only for several and has to outlive
    // this view of it.
    const std::span<const std::byte> stream = parts->Data.size() > 1 ? joined : parts->Data[0];
    // One filter byte precedes each row: a picture 2 wide and 3 high takes 3 * (1 + 6) = 21 bytes.
    std::optional<std::vector<uint8_t>> rows = InflateZlib(stream, height * (1 + rowBytes));
    if (!rows)
        return std::nullopt;

    DecodedPicture picture;
    picture.Width = static_cast<int>(width);
    picture.Height = static_cast<int>(height);
    picture.DotsPerMeterX = DotsPerMeter(parts->Resolution, 0);
    picture.DotsPerMeterY = DotsPerMeter(parts->Resolution, 4);
    picture.Pixels.resize(static_cast<size_t>(width) * height);
    const uint8_t* up = nullptr;
    for (size_t y = 0; y < height; ++y) {
        uint8_t* row = rows->data() + y * (1 + rowBytes);
        if (!Unfilter(row[0], row + 1, up, rowBytes))
            return std::nullopt;
        uint32_t* out = picture.Pixels.data() + y * width;
        for (size_t x = 0; x < width; ++x) {
            const uint8_t* pixel = row + 1 + x * BytesPerPixel;
            out[x] = OpaquePixel(pixel[0], pixel[1], pixel[2]);
        }
        up = row + 1;
    }
    return picture;
}
