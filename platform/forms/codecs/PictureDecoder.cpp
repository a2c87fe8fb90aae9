/*
 * Recognises a picture file by its first bytes and decodes it into rows of 0xAARRGGBB pixels from
 * the top. DecodeOwnPicture picks one reader from a table, and that reader's answer is final: no
 * other is tried after it fails. The bitmap and icon readers go through LittleEndianView, checking
 * each range with Has before they read from it, and test the whole header before they allocate
 * pixels.
 */
#include "PictureDecoder.h"

#include "PngDecoder.h"

#include <algorithm>

namespace {

// The number readers do no bounds check of their own; a Has call covering the bytes must come
// first.
class LittleEndianView {
public:
    explicit LittleEndianView(std::span<const std::byte> Bytes)
        : m_Bytes(Bytes)
    {
    }
    bool Has(size_t Offset, size_t Count) const
    {
        // Written as a subtraction so that a huge Offset or Count from the file can't wrap around
        // and pass.
        return Offset <= m_Bytes.size() && Count <= m_Bytes.size() - Offset;
    }
    uint8_t U8(size_t Offset) const { return std::to_integer<uint8_t>(m_Bytes[Offset]); }
    uint16_t U16(size_t Offset) const
    {
        return static_cast<uint16_t>(U8(Offset) | U8(Offset + 1) << 8);
    }
    uint32_t U32(size_t Offset) const
    {
        return static_cast<uint32_t>(U16(Offset)) | static_cast<uint32_t>(U16(Offset + 2)) << 16;
    }
    int32_t S32(size_t Offset) const { return static_cast<int32_t>(U32(Offset)); }

private:
    std::span<const std::byte> m_Bytes;
};

// "BM", the file header, a 40-byte info header, 24 bits, no compression, no palette.
std::optional<DecodedPicture> DecodeBitmap(std::span<const std::byte> Bytes)
{
    const LittleEndianView File(Bytes);
    constexpr size_t Info = 14;
    if (!File.Has(0, Info + 40) || File.U32(Info) != 40)
        return std::nullopt;
    // Held in 64 bits so that negating the lowest 32-bit height doesn't overflow, nor does the
    // arithmetic on the sizes below.
    const int64_t width = File.S32(Info + 4);
    const int64_t storedHeight = File.S32(Info + 8);
    // A positive height means the rows are stored from the bottom up, a negative one from the top
    // down.
    const bool bottomUp = storedHeight > 0;
    const int64_t height = bottomUp ? storedHeight : -storedHeight;
    if (width <= 0 || width > MaxOwnPictureSide || height <= 0 || height > MaxOwnPictureSide
        || File.U16(Info + 12) != 1 || File.U16(Info + 14) != 24 || File.U32(Info + 16) != 0
        || File.U32(Info + 32) != 0)
        return std::nullopt;
    const size_t pixelsAt = File.U32(10);
    // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes and a stride of 16.
    const auto stride = static_cast<size_t>((width * 3 + 3) / 4 * 4);
    if (pixelsAt < Info + 40 || !File.Has(pixelsAt, stride * static_cast<size_t>(height)))
        return std::nullopt;

    DecodedPicture picture;
    picture.Width = static_cast<int>(width);
    picture.Height = static_cast<int>(height);
    // A negative resolution counts as none.
    picture.DotsPerMeterX = std::max(0, File.S32(Info + 24));
    picture.DotsPerMeterY = std::max(0, File.S32(Info + 28));
    picture.Pixels.resize(static_cast<size_t>(width * height));
    for (int64_t y = 0; y < height; ++y) {
        const size_t row = pixelsAt + static_cast<size_t>(bottomUp ? height - 1 - y : y) * stride;
        uint32_t* out = picture.Pixels.data() + static_cast<size_t>(y * width);
        for (int64_t x = 0; x < width; ++x) {
            const size_t at = row + static_cast<size_t>(x) * 3;
            // The file stores blue, green, red, so the offsets run backwards here.
            out[x] = OpaquePixel(File.U8(at + 2), File.U8(at + 1), File.U8(at));
        }
    }
    return picture;
}

// An icon directory of one entry whose image is a 40-byte info header of twice the height,
// 4 bits a pixel, no compression, a palette of 16, the colour rows and then the mask rows.
std::optional<DecodedPicture> DecodeIcon(std::span<const std::byte> Bytes)
{
    const LittleEndianView File(Bytes);
    constexpr size_t Entry = 6;
    if (!File.Has(0, Entry + 16) || File.U16(0) != 0 || File.U16(2) != 1 || File.U16(4) != 1)
        return std::nullopt;
    // A side of 256 doesn't fit in the entry's byte and is written as 0.
    const int64_t entryWidth = File.U8(Entry) == 0 ? 256 : File.U8(Entry);
    const int64_t entryHeight = File.U8(Entry + 1) == 0 ? 256 : File.U8(Entry + 1);
    const size_t info = File.U32(Entry + 12);
    if (!File.Has(info, 40) || File.U32(info) != 40)
        return std::nullopt;
    const int64_t width = File.S32(info + 4);
    // The stored height counts the colour rows and the mask rows together. Halving drops the
    // remainder of an odd value, which the comparison with height * 2 below then refuses. As width
    // and height must equal the entry's, neither can exceed 256.
    const int64_t height = File.S32(info + 8) / 2;
    const uint32_t colours = File.U32(info + 32);
    if (width != entryWidth || height != entryHeight || File.S32(info + 8) != height * 2
        || File.U16(info + 12) != 1 || File.U16(info + 14) != 4 || File.U32(info + 16) != 0
        || (colours != 0 && colours != 16))
        return std::nullopt;
    const size_t palette = info + 40;
    // Both kinds of row are padded to 32 bits: 32 pixels take 16 bytes of colour at 4 bits each
    // and 4 bytes of mask at one bit each.
    const auto colourStride = static_cast<size_t>((width * 4 + 31) / 32 * 4);
    const auto maskStride = static_cast<size_t>((width + 31) / 32 * 4);
    const size_t colourRows = palette + 16 * 4;
    const size_t maskRows = colourRows + colourStride * static_cast<size_t>(height);
    // The mask rows come last, so this one test also covers the palette and the colour rows before
    // them.
    if (!File.Has(maskRows, maskStride * static_cast<size_t>(height)))
        return std::nullopt;

    uint32_t table[16];
    for (size_t i = 0; i < 16; ++i)
        table[i] = OpaquePixel(
            File.U8(palette + i * 4 + 2), File.U8(palette + i * 4 + 1), File.U8(palette + i * 4));
    DecodedPicture picture;
    picture.Shape = DecodedPicture::Kind::Masked;
    picture.Width = static_cast<int>(width);
    picture.Height = static_cast<int>(height);
    picture.Pixels.resize(static_cast<size_t>(width * height));
    for (int64_t y = 0; y < height; ++y) {
        // Icon rows are stored from the bottom up, in the colours and the mask alike.
        const auto stored = static_cast<size_t>(height - 1 - y);
        const size_t colourRow = colourRows + stored * colourStride;
        const size_t maskRow = maskRows + stored * maskStride;
        uint32_t* out = picture.Pixels.data() + static_cast<size_t>(y * width);
        for (int64_t x = 0; x < width; ++x) {
            const auto column = static_cast<size_t>(x);
            const uint8_t pair = File.U8(colourRow + column / 2);
            // The left pixel of a pair is in the high four bits.
            const uint8_t index = column % 2 == 0 ? pair >> 4 : pair & 0x0F;
            // The highest bit of a mask byte is the leftmost pixel: column 10 is bit 5 of the
            // second byte.
            const bool leftOut = (File.U8(maskRow + column / 8) >> (7 - column % 8)) & 1;
            out[x] = leftOut ? 0 : table[index];
        }
    }
    return picture;
}

using PictureReader = std::optional<DecodedPicture> (*)(std::span<const std::byte>);

// Called through this table, each format's reader stays a function of its own instead of growing
// into its caller: where code is compiled at its first call (a page's WebAssembly), the PNG and
// zlib readers are compiled only when the first PNG is read, not with the button's bitmap.
constexpr PictureReader PictureReaders[] = { DecodePng, DecodeBitmap, DecodeIcon };

// The numbers returned are positions in PictureReaders, so the two must change together. Whatever
// is neither PNG nor "BM", an empty file included, goes to the icon reader, whose own header
// checks turn away what is no icon.
size_t ReaderOf(std::span<const std::byte> Bytes)
{
    if (IsPng(Bytes))
        return 0;
    const LittleEndianView file(Bytes);
    return file.Has(0, 2) && file.U8(0) == 'B' && file.U8(1) == 'M' ? 1 : 2;
}
}

std::optional<DecodedPicture> DecodeOwnPicture(std::span<const std::byte> Bytes)
{
    return PictureReaders[ReaderOf(Bytes)](Bytes);
}
