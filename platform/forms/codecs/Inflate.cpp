/*
 * Unpacks a zlib stream into a buffer whose size the caller states beforehand. InflateZlib checks
 * the header, then Inflater reads block after block through one BitReader: stored blocks are
 * copied, while fixed and dynamic ones differ only in where their Huffman codes come from and
 * share the same decoding loop. Reads past the end don't stop the work at once; they set a lasting
 * flag that the callers test before they trust what they read. Output is accepted only when the
 * length, the checksum and the end of the input all agree.
 */
#include "Inflate.h"

#include <algorithm>
#include <array>

namespace {
constexpr int MaxCodeBits = 15;
constexpr size_t LiteralLengthSymbols = 288;
constexpr size_t DistanceSymbols = 30;
// The fixed code is built over 288 symbols, but a dynamic block that declares more than 286 is
// refused.
constexpr size_t UsedLiteralLengthSymbols = 286;
constexpr int EndOfBlock = 256;

// A match length is a base plus the value of some extra bits. Symbol 265 is index 8: base 11 with
// one extra bit, so 11 or 12. Distances work the same way with their own two tables.
constexpr std::array<uint16_t, 29> LengthBase = { 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23,
    27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258 };
constexpr std::array<uint8_t, 29> LengthExtraBits
    = { 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0 };
constexpr std::array<uint16_t, DistanceSymbols> DistanceBase
    = { 1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537,
          2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577 };
constexpr std::array<uint8_t, DistanceSymbols> DistanceExtraBits = { 0, 0, 0, 0, 1, 1, 2, 2, 3, 3,
    4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13 };
// The order in which a dynamic block gives the lengths of its code-length code.
constexpr std::array<uint8_t, 19> CodeLengthOrder
    = { 16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15 };

// The stream's bits, from the least significant bit of each byte on.
class BitReader {
public:
    explicit BitReader(std::span<const std::byte> Bytes)
        : m_Bytes(Bytes)
    {
    }

    // Count bits (at most 16) as a number, the first bit lowest; past the end it gives zeros and
    // marks the stream as cut short.
    uint32_t Bits(int Count)
    {
        while (m_Held < Count) {
            if (m_Next == m_Bytes.size()) {
                // Nothing clears this flag again, so a caller may do several reads in a row and
                // test once afterwards.
                m_CutShort = true;
                return 0;
            }
            // At most 15 bits are held when a byte is added, as Count is at most 16, so the buffer
            // never needs more than 23 of its 32 bits.
            m_Buffer |= std::to_integer<uint32_t>(m_Bytes[m_Next++]) << m_Held;
            m_Held += 8;
        }
        const uint32_t value = m_Buffer & ((1u << Count) - 1);
        m_Buffer >>= Count;
        m_Held -= Count;
        return value;
    }

    // Drops what is left of the current byte: fewer than 8 bits are ever held.
    void AlignToByte()
    {
        m_Buffer = 0;
        m_Held = 0;
    }

    // The next Count whole bytes, after AlignToByte; empty, and cut short, when there are fewer.
    std::span<const std::byte> Bytes(size_t Count)
    {
        // m_Next never passes the size, so the subtraction can't wrap, as m_Next + Count might.
        if (Count > m_Bytes.size() - m_Next) {
            m_CutShort = true;
            return {};
        }
        const std::span<const std::byte> bytes = m_Bytes.subspan(m_Next, Count);
        m_Next += Count;
        return bytes;
    }

    bool CutShort() const { return m_CutShort; }
    bool AtEnd() const { return m_Next == m_Bytes.size() && m_Held == 0; }

private:
    std::span<const std::byte> m_Bytes;
    size_t m_Next = 0;
    uint32_t m_Buffer = 0;
    int m_Held = 0;
    bool m_CutShort = false;
};

// A canonical Huffman code as its count of codes of each length and its symbols in code order.
struct HuffmanCode {
    std::array<uint16_t, MaxCodeBits + 1> Count {}; // Count[0]: the symbols that have no code
    std::array<uint16_t, LiteralLengthSymbols> Symbol {};
};

enum class Fill { Complete, Incomplete, OverSubscribed };

// Sorts the symbols by code length and, within a length, by symbol number. Lengths {2, 1, 2} give
// one code of length 1 and two of length 2, with Symbol starting 1, 0, 2. An incomplete code is
// filled in as well, and the caller decides whether to take it; an oversubscribed one leaves
// Symbol unfilled.
Fill Build(HuffmanCode& Code, std::span<const uint8_t> Lengths)
{
    Code.Count.fill(0);
    for (const uint8_t length : Lengths)
        ++Code.Count[length];
    if (Code.Count[0] == Lengths.size())
        return Fill::Complete; // no codes at all: any use of it fails
    int left = 1;
    for (int length = 1; length <= MaxCodeBits; ++length) {
        // left is the number of codes still free at this length: each free prefix grows into two,
        // less those used here. Below zero, more codes are claimed than exist.
        left = left * 2 - Code.Count[static_cast<size_t>(length)];
        if (left < 0)
            return Fill::OverSubscribed;
    }
    // next[length] is the slot in Symbol for the next symbol of that length; it starts after all
    // the shorter codes.
    std::array<uint16_t, MaxCodeBits + 1> next {};
    for (size_t length = 1; length < MaxCodeBits; ++length)
        next[length + 1] = static_cast<uint16_t>(next[length] + Code.Count[length]);
    for (size_t symbol = 0; symbol < Lengths.size(); ++symbol) {
        if (Lengths[symbol] != 0)
            Code.Symbol[next[Lengths[symbol]]++] = static_cast<uint16_t>(symbol);
    }
    return left == 0 ? Fill::Complete : Fill::Incomplete;
}

// Deflate allows one incomplete code: a single symbol coded in one bit.
bool Usable(const HuffmanCode& Code, Fill Filled, size_t Symbols)
{
    return Filled == Fill::Complete
        || (Filled == Fill::Incomplete && Code.Count[1] == 1 && Code.Count[0] == Symbols - 1);
}

// The next symbol, or -1 for bits that are no code.
int Decode(BitReader& In, const HuffmanCode& Code)
{
    // Codes of one length are consecutive numbers, so a code is found by its distance from first,
    // the lowest code of that length, while index counts the symbols of shorter codes. With
    // lengths {2, 1, 2}, the bits 1, 0 fail at length 1, then give code 2 with first 2 and index
    // 1, hence Symbol[1], which is 0. Since bits past the end read as zeros, a cut-short stream
    // can still yield a symbol, and callers must test CutShort too.
    int code = 0;
    int first = 0;
    int index = 0;
    for (size_t length = 1; length <= MaxCodeBits; ++length) {
        code |= static_cast<int>(In.Bits(1));
        const int count = Code.Count[length];
        if (code - count < first)
            return Code.Symbol[static_cast<size_t>(index + code - first)];
        index += count;
        first = (first + count) * 2;
        code *= 2;
    }
    return -1;
}

struct FixedCodes {
    HuffmanCode LiteralLength;
    HuffmanCode Distance;
    FixedCodes()
    {
        std::array<uint8_t, LiteralLengthSymbols> lengths {};
        for (size_t symbol = 0; symbol < LiteralLengthSymbols; ++symbol)
            lengths[symbol] = symbol < 144 ? 8 : symbol < 256 ? 9 : symbol < 280 ? 7 : 8;
        Build(LiteralLength, lengths);
        std::array<uint8_t, DistanceSymbols> distances {};
        distances.fill(5);
        // Thirty codes of five bits leave two of the 32 unused, so this code is incomplete and the
        // result of Build is not tested. The two spare patterns make Decode return -1.
        Build(Distance, distances);
    }
};

// low is 1 plus the sum of the bytes, high the sum of all values low has had. The single byte 97
// gives 98 in both halves, and no bytes at all give 1.
uint32_t Adler32(std::span<const uint8_t> Bytes)
{
    constexpr uint32_t Modulus = 65521;
    // The most bytes whose sums cannot overflow 32 bits before the modulus is taken.
    constexpr size_t Run = 5552;
    uint32_t low = 1;
    uint32_t high = 0;
    for (size_t start = 0; start < Bytes.size(); start += Run) {
        const size_t end = std::min(Bytes.size(), start + Run);
        for (size_t at = start; at < end; ++at) {
            low += Bytes[at];
            high += low;
        }
        low %= Modulus;
        high %= Modulus;
    }
    return high << 16 | low;
}

// Serves for one stream: Run once, and Take only if it succeeded, since Take moves the buffer out.
// The buffer has its full size from the start, so m_Written, not the vector's size, tells how much
// is real output.
class Inflater {
public:
    Inflater(std::span<const std::byte> Deflated, size_t Size)
        : m_In(Deflated)
        , m_Out(Size)
    {
    }

    // Every block up to the final one, then the checksum as the last four bytes.
    bool Run()
    {
        bool final = false;
        while (!final) {
            final = m_In.Bits(1) == 1;
            const uint32_t type = m_In.Bits(2);
            if (m_In.CutShort() || !Block(type))
                return false;
        }
        m_In.AlignToByte();
        uint32_t checksum = 0;
        // The checksum has its highest byte first, while Bits puts earlier bits lowest, so it is
        // put together a byte at a time.
        for (int i = 0; i < 4; ++i)
            checksum = checksum << 8 | m_In.Bits(8);
        return !m_In.CutShort() && m_In.AtEnd() && m_Written == m_Out.size()
            && checksum == Adler32(m_Out);
    }

    std::vector<uint8_t> Take() { return std::move(m_Out); }

private:
    bool Block(uint32_t Type)
    {
        // Built at the first block of the first stream and then shared by all inflaters, which
        // only read it.
        static const FixedCodes fixed;
        switch (Type) {
        case 0:
            return Stored();
        case 1:
            return Codes(fixed.LiteralLength, fixed.Distance);
        case 2:
            return Dynamic();
        default:
            return false;
        }
    }

    bool Stored()
    {
        m_In.AlignToByte();
        const uint32_t length = m_In.Bits(16);
        const uint32_t complement = m_In.Bits(16);
        // The length is followed by its ones' complement as a check: 5 must come with 0xFFFA.
        if (m_In.CutShort() || length != (~complement & 0xFFFFu) || length > Room())
            return false;
        const std::span<const std::byte> bytes = m_In.Bytes(length);
        if (m_In.CutShort())
            return false;
        for (const std::byte byte : bytes)
            m_Out[m_Written++] = std::to_integer<uint8_t>(byte);
        return true;
    }

    bool Dynamic()
    {
        const size_t literalLengths = m_In.Bits(5) + 257;
        const size_t distances = m_In.Bits(5) + 1;
        const size_t codeLengths = m_In.Bits(4) + 4;
        if (m_In.CutShort() || literalLengths > UsedLiteralLengthSymbols
            || distances > DistanceSymbols)
            return false;
        // Used twice: first for the 19 lengths of the code-length code, where those not sent stay
        // 0, then for the real lengths. That works because lengthCode keeps its own tables and
        // ReadLengths clears the span before filling it.
        std::array<uint8_t, LiteralLengthSymbols + DistanceSymbols> lengths {};
        for (size_t i = 0; i < codeLengths; ++i)
            lengths[CodeLengthOrder[i]] = static_cast<uint8_t>(m_In.Bits(3));
        HuffmanCode lengthCode;
        if (m_In.CutShort()
            || Build(lengthCode, std::span(lengths).first(CodeLengthOrder.size()))
                != Fill::Complete)
            return false;
        // Both sets of lengths are read as one sequence, because a repeat may run from the literal
        // lengths on into the distance lengths.
        const size_t total = literalLengths + distances;
        // Without a code for EndOfBlock the block could not end properly.
        if (!ReadLengths(lengthCode, std::span(lengths).first(total)) || lengths[EndOfBlock] == 0)
            return false;
        HuffmanCode literalLength;
        HuffmanCode distance;
        const auto literalPart = std::span(lengths).first(literalLengths);
        const auto distancePart = std::span(lengths).subspan(literalLengths, distances);
        // Usable takes the code by reference and runs after Build has filled it, so it sees the
        // finished counts.
        return Usable(literalLength, Build(literalLength, literalPart), literalLengths)
            && Usable(distance, Build(distance, distancePart), distances)
            && Codes(literalLength, distance);
    }

    // The code lengths of a dynamic block, with their runs of repeats and zeros.
    bool ReadLengths(const HuffmanCode& LengthCode, std::span<uint8_t> Lengths)
    {
        size_t index = 0;
        std::fill(Lengths.begin(), Lengths.end(), uint8_t { 0 });
        while (index < Lengths.size()) {
            const int symbol = Decode(m_In, LengthCode);
            if (m_In.CutShort() || symbol < 0)
                return false;
            if (symbol < 16) {
                Lengths[index++] = static_cast<uint8_t>(symbol);
                continue;
            }
            uint8_t repeated = 0;
            size_t times = 0;
            if (symbol == 16) {
                // There is no earlier length to repeat at the start.
                if (index == 0)
                    return false;
                repeated = Lengths[index - 1];
                times = 3 + m_In.Bits(2);
            } else if (symbol == 17) {
                times = 3 + m_In.Bits(3);
            } else {
                times = 11 + m_In.Bits(7);
            }
            // A run must end within the lengths declared: with 5 places left, a run of 6 is
            // refused, not trimmed.
            if (m_In.CutShort() || times > Lengths.size() - index)
                return false;
            std::fill_n(Lengths.begin() + static_cast<std::ptrdiff_t>(index), times, repeated);
            index += times;
        }
        return true;
    }

    // Literals and back-references up to the end of the block.
    bool Codes(const HuffmanCode& LiteralLength, const HuffmanCode& Distance)
    {
        for (;;) {
            int symbol = Decode(m_In, LiteralLength);
            if (m_In.CutShort() || symbol < 0)
                return false;
            if (symbol < EndOfBlock) {
                if (Room() == 0)
                    return false;
                m_Out[m_Written++] = static_cast<uint8_t>(symbol);
                continue;
            }
            if (symbol == EndOfBlock)
                return true;
            const auto lengthSymbol = static_cast<size_t>(symbol - EndOfBlock - 1);
            // The fixed code can decode symbols 286 and 287, which would be indexes 29 and 30,
            // past the end of the length tables.
            if (lengthSymbol >= LengthBase.size())
                return false;
            const size_t length
                = LengthBase[lengthSymbol] + m_In.Bits(LengthExtraBits[lengthSymbol]);
            const int distanceSymbol = Decode(m_In, Distance);
            if (m_In.CutShort() || distanceSymbol < 0
                || static_cast<size_t>(distanceSymbol) >= DistanceSymbols)
                return false;
            const auto at = static_cast<size_t>(distanceSymbol);
            const size_t distance = DistanceBase[at] + m_In.Bits(DistanceExtraBits[at]);
            // A distance may reach back only into bytes already written. With 2 bytes out,
            // distance 2 is the furthest; with "ab" written, distance 2 and length 5 append
            // "ababa".
            if (m_In.CutShort() || distance > m_Written || length > Room())
                return false;
            // Byte by byte: a copy may overlap the bytes it makes.
            for (size_t i = 0; i < length; ++i, ++m_Written)
                m_Out[m_Written] = m_Out[m_Written - distance];
        }
    }

    size_t Room() const { return m_Out.size() - m_Written; }

    BitReader m_In;
    std::vector<uint8_t> m_Out;
    size_t m_Written = 0;
};

// The two header bytes, read as one big-endian number, must divide by 31: 0x78 0x9C is 30876, or
// 996 times 31.
bool GoodHeader(uint8_t Method, uint8_t Flags)
{
    constexpr uint8_t Deflate = 8;
    constexpr uint8_t LargestWindow = 7; // 32 KiB
    constexpr uint8_t PresetDictionary = 0x20;
    return (Method & 0x0F) == Deflate && Method >> 4 <= LargestWindow
        && (Method * 256 + Flags) % 31 == 0 && (Flags & PresetDictionary) == 0;
}
}

std::optional<std::vector<uint8_t>> InflateZlib(std::span<const std::byte> Stream, size_t Size)
{
    // The ratio test comes before the Inflater allocates Size bytes, so a short stream can't make
    // it reserve a huge buffer. Dividing Size, rather than multiplying the stream's length, avoids
    // overflow.
    if (Stream.size() < 2 || Size / MaxInflateRatio > Stream.size()
        || !GoodHeader(std::to_integer<uint8_t>(Stream[0]), std::to_integer<uint8_t>(Stream[1])))
        return std::nullopt;
    Inflater inflater(Stream.subspan(2), Size);
    if (!inflater.Run())
        return std::nullopt;
    return inflater.Take();
}
