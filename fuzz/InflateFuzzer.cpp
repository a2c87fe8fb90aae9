// libFuzzer target: the input is a zlib stream, unpacked both by the toolkit's own InflateZlib
// and by zlib itself. They must agree on every stream: zlib takes it whole (to its checksum, with
// nothing after it) exactly when ours does, with the same bytes; ours refuses a size one more or
// one less than the stream gives; and a stream zlib refuses gives nothing for the size zlib got
// as far as.

#include "Inflate.h"

#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace {
[[noreturn]] void Broken(const char* What)
{
    std::fprintf(stderr, "%s\n", What);
    std::abort();
}

struct ZlibResult {
    bool Whole = false;
    std::vector<uint8_t> Bytes;
};

ZlibResult ZlibInflate(const uint8_t* Data, size_t Size)
{
    // No stream gives more than this; one byte more shows a stream that would.
    const size_t room = Size * MaxInflateRatio + 1;
    const std::unique_ptr<uint8_t[]> out(new uint8_t[room]);
    z_stream stream {};
    if (inflateInit(&stream) != Z_OK)
        Broken("zlib cannot start");
    stream.next_in = const_cast<uint8_t*>(Data);
    stream.avail_in = static_cast<uInt>(Size);
    stream.next_out = out.get();
    stream.avail_out = static_cast<uInt>(room);
    const int status = inflate(&stream, Z_FINISH);
    ZlibResult result;
    result.Whole = status == Z_STREAM_END && stream.avail_in == 0;
    result.Bytes.assign(out.get(), out.get() + stream.total_out);
    inflateEnd(&stream);
    return result;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(Data), Size);
    const ZlibResult zlib = ZlibInflate(Data, Size);
    const size_t made = zlib.Bytes.size();
    const std::optional<std::vector<uint8_t>> ours = InflateZlib(bytes, made);
    if (ours.has_value() != zlib.Whole)
        Broken(zlib.Whole ? "zlib reads the stream and ours does not"
                          : "ours reads a stream zlib refuses");
    if (!zlib.Whole)
        return 0;
    if (*ours != zlib.Bytes)
        Broken("ours gives other bytes than zlib");
    if (InflateZlib(bytes, made + 1) || (made > 0 && InflateZlib(bytes, made - 1)))
        Broken("ours reads the stream for a size it does not give");
    return 0;
}
