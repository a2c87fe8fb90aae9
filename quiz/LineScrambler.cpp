#include "LineScrambler.h"

#include <cstddef>
#include <utility>

namespace {
constexpr size_t KeyLength = LineKey.size();
// A whole number of key periods that is also a whole number of vector lanes, so the inner loops
// run over a plain array and the compiler vectorises them.
constexpr size_t StreamLength = KeyLength * 16 * 16;

struct KeyStream {
    std::array<unsigned char, StreamLength + KeyLength> Bytes {};
    constexpr KeyStream()
    {
        for (size_t i = 0; i < Bytes.size(); ++i)
            Bytes[i] = LineKey[i % KeyLength];
    }
};
constexpr KeyStream Stream;

template <typename Transform>
std::string ApplyKey(std::string Line, int32_t& KeyPos, Transform transform)
{
    auto* bytes = reinterpret_cast<unsigned char*>(Line.data());
    const size_t length = Line.size();
    const size_t start = static_cast<size_t>(KeyPos - 1);
    const unsigned char* key = Stream.Bytes.data() + start;
    for (size_t done = 0; done < length; done += StreamLength) {
        const size_t chunk = length - done < StreamLength ? length - done : StreamLength;
        unsigned char* out = bytes + done;
        for (size_t i = 0; i < chunk; ++i)
            out[i] = transform(out[i], key[i]);
    }
    KeyPos = static_cast<int32_t>((start + length) % KeyLength) + 1;
    return Line;
}
}

std::string DecodeLine(std::string Line, int32_t& KeyPos)
{
    return ApplyKey(std::move(Line), KeyPos, [](unsigned char c, unsigned char k) {
        // c - k + 32, or c - k + 256 when c < k: both are the low 8 bits of the difference.
        const auto difference = static_cast<unsigned char>(c - k);
        return static_cast<unsigned char>(difference + (c >= k ? 32 : 0));
    });
}

std::string EncodeLine(std::string Line, int32_t& KeyPos)
{
    return ApplyKey(std::move(Line), KeyPos, [](unsigned char p, unsigned char k) {
        // p + k - 32 when that fits in a byte, p + k - 256 otherwise.
        const unsigned sum = unsigned(p) + unsigned(k);
        return static_cast<unsigned char>(sum - 32 <= 255 ? sum - 32 : sum - 256);
    });
}
