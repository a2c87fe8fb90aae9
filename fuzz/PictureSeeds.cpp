#include "PictureSeeds.h"

#include "PngWriter.h"

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {
std::string ReadWhole(const std::string& Path)
{
    std::ifstream in(Path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", Path.c_str());
        std::exit(1);
    }
    return { std::istreambuf_iterator<char>(in), {} };
}

std::string Zlib(const std::string& Bytes, int Level, int Strategy = Z_DEFAULT_STRATEGY)
{
    z_stream stream {};
    if (deflateInit2(&stream, Level, Z_DEFLATED, 15, 8, Strategy) != Z_OK)
        std::exit(1);
    std::string out(deflateBound(&stream, static_cast<uLong>(Bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Bytes.data()));
    stream.avail_in = static_cast<uInt>(Bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        std::exit(1);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

constexpr uint32_t Width = 24;
constexpr uint32_t Height = 10;

// A gradient with a flat band, each row under the filter its number picks when Filtered.
std::string Scanlines(bool Filtered)
{
    std::vector<png::Bytes> rows;
    for (uint32_t y = 0; y < Height; ++y) {
        png::Bytes row;
        const bool flat = y >= 4 && y < 7;
        for (uint32_t x = 0; x < Width; ++x) {
            row.push_back(static_cast<uint8_t>(flat ? 200 : x * 10));
            row.push_back(static_cast<uint8_t>(flat ? 100 : y * 25));
            row.push_back(static_cast<uint8_t>(flat ? 50 : (x + y) * 7));
        }
        rows.push_back(row);
    }
    const png::Bytes lines
        = png::Scanlines(rows, Filtered ? png::Bytes { 0, 1, 2, 3, 4 } : png::Bytes { 0 });
    return { lines.begin(), lines.end() };
}

png::Bytes AsBytes(const std::string& Text) { return { Text.begin(), Text.end() }; }

// A PNG of the gradient: its data in Pieces IDAT chunks, with Before put ahead of them.
std::string Png(
    const std::string& Data, size_t Pieces = 1, const std::vector<png::Chunk>& Before = {})
{
    std::vector<png::Chunk> chunks { { "IHDR", png::Header(Width, Height) } };
    chunks.insert(chunks.end(), Before.begin(), Before.end());
    const size_t piece = Data.size() / Pieces + 1;
    for (size_t at = 0; at < Data.size(); at += piece)
        chunks.push_back({ "IDAT", AsBytes(Data.substr(at, piece)) });
    chunks.push_back({ "IEND", {} });
    const png::Bytes file = png::File(chunks);
    return { file.begin(), file.end() };
}
}

namespace {
// A 24-bit bottom-up bitmap of Width x Height with no palette, the one kind of BMP file the decoder
// takes; rows padded to four bytes.
std::string Bitmap24()
{
    const auto u16 = [](std::string& Out, uint32_t Value) {
        Out.push_back(static_cast<char>(Value & 0xFF));
        Out.push_back(static_cast<char>(Value >> 8 & 0xFF));
    };
    const auto u32 = [&](std::string& Out, uint32_t Value) {
        u16(Out, Value & 0xFFFF);
        u16(Out, Value >> 16);
    };
    const uint32_t stride = (Width * 3 + 3) / 4 * 4;
    const uint32_t pixels = stride * Height;
    std::string file = "BM";
    u32(file, 54 + pixels);
    u32(file, 0);
    u32(file, 54);
    for (const uint32_t field : { 40u, Width, Height })
        u32(file, field);
    u16(file, 1); // planes
    u16(file, 24);
    for (int i = 0; i < 6; ++i) // no compression, its size, resolutions, no palette
        u32(file, 0);
    for (uint32_t y = 0; y < Height; ++y) {
        std::string row;
        for (uint32_t x = 0; x < Width; ++x)
            row.append(
                { static_cast<char>(x * 7), static_cast<char>(y * 9), static_cast<char>(x ^ y) });
        row.resize(stride, '\0');
        file.append(row);
    }
    return file;
}
}

NamedSeeds PictureSeeds(const std::string& ResourcesFolder)
{
    png::Bytes resolution;
    png::AppendU32(resolution, 3780);
    png::AppendU32(resolution, 3780);
    resolution.push_back(1);
    return {
        { "arrow.png", ReadWhole(ResourcesFolder + "/Arrow.png") },
        { "plain.bmp", Bitmap24() },
        { "main-icon.ico", ReadWhole(ResourcesFolder + "/MainIcon.ico") },
        { "face.png", ReadWhole(ResourcesFolder + "/Image2.png") },
        { "unfiltered.png", Png(Zlib(Scanlines(false), 9)) },
        { "every-filter.png", Png(Zlib(Scanlines(true), 6)) },
        { "stored.png", Png(Zlib(Scanlines(true), 0)) },
        { "fixed-codes.png", Png(Zlib(Scanlines(true), 9, Z_FIXED)) },
        { "split-data.png", Png(Zlib(Scanlines(true), 9), 3) },
        { "skipped-chunks.png",
            Png(Zlib(Scanlines(false), 9), 1,
                { { "pHYs", resolution }, { "tEXt", AsBytes(std::string("Title\0Face", 10)) },
                    { "PLTE", { 1, 2, 3 } } }) },
    };
}

NamedSeeds InflateSeeds()
{
    std::string text;
    for (int line = 1; line <= 40; ++line)
        text += "Question " + std::to_string(line) + ": which of these answers is right?\n";
    return {
        { "stored", Zlib(text, 0) },
        { "fixed-codes", Zlib(text, 9, Z_FIXED) },
        { "dynamic-codes", Zlib(text, 9) },
        { "fast", Zlib(text, 1) },
        { "runs", Zlib(std::string(3000, 'a') + text, 9, Z_RLE) },
        { "rows", Zlib(Scanlines(true), 9) },
        { "empty", Zlib("", 9) },
    };
}
