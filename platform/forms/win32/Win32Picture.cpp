#include "Win32Picture.h"

#include "PictureDecoder.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace {
std::span<const std::byte> ResourceBytes(const std::wstring& Name)
{
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, Name.c_str(), MAKEINTRESOURCEW(10)); // RT_RCDATA
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr)
        return {};
    return { static_cast<const std::byte*>(bytes), SizeofResource(module, found) };
}

HBITMAP DibSection(const DecodedPicture& Picture)
{
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = Picture.Width;
    info.bmiHeader.biHeight = Picture.Height; // positive: rows bottom-up
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr)
        return nullptr;
    const auto width = static_cast<size_t>(Picture.Width);
    const auto height = static_cast<size_t>(Picture.Height);
    const size_t stride = (width * 3 + 3) / 4 * 4;
    for (size_t y = 0; y < height; ++y) {
        auto* row = static_cast<uint8_t*>(bits) + (height - 1 - y) * stride;
        const uint32_t* pixel = Picture.Pixels.data() + y * width;
        for (size_t x = 0; x < width; ++x) {
            row[x * 3] = static_cast<uint8_t>(pixel[x]);
            row[x * 3 + 1] = static_cast<uint8_t>(pixel[x] >> 8);
            row[x * 3 + 2] = static_cast<uint8_t>(pixel[x] >> 16);
        }
    }
    return bitmap;
}
}

HBITMAP LoadPictureResource(const std::wstring& Name)
{
    const std::span<const std::byte> bytes = ResourceBytes(Name);
    if (bytes.empty())
        return nullptr;
    const std::optional<DecodedPicture> picture = DecodeOwnPicture(bytes);
    if (!picture || picture->Shape != DecodedPicture::Kind::Opaque)
        return nullptr;
    return DibSection(*picture);
}
