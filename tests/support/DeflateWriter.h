#pragma once

// Writes deflate and zlib streams symbol by symbol, right or deliberately wrong, so that a test
// says exactly which block, code or back-reference a reader meets.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace deflate {

inline constexpr std::array<uint16_t, 29> LengthBase = { 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17,
    19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258 };
inline constexpr std::array<uint8_t, 29> LengthExtra
    = { 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0 };
inline constexpr std::array<uint16_t, 30> DistanceBase
    = { 1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537,
          2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577 };
inline constexpr std::array<uint8_t, 30> DistanceExtra = { 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5,
    6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13 };
inline constexpr std::array<uint8_t, 19> CodeLengthOrder
    = { 16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15 };

// The canonical code of each symbol for these code lengths (0: no code).
inline std::vector<uint32_t> CanonicalCodes(const std::vector<uint8_t>& Lengths)
{
    std::array<uint32_t, 16> count {};
    for (const uint8_t length : Lengths)
        ++count[length];
    count[0] = 0;
    std::array<uint32_t, 16> next {};
    for (size_t bits = 1; bits < 16; ++bits)
        next[bits] = (next[bits - 1] + count[bits - 1]) << 1;
    std::vector<uint32_t> codes(Lengths.size());
    for (size_t symbol = 0; symbol < Lengths.size(); ++symbol) {
        if (Lengths[symbol] != 0)
            codes[symbol] = next[Lengths[symbol]]++;
    }
    return codes;
}

struct Code {
    std::vector<uint8_t> Lengths;
    std::vector<uint32_t> Codes;
    explicit Code(std::vector<uint8_t> CodeLengths)
        : Lengths(std::move(CodeLengths))
        , Codes(CanonicalCodes(Lengths))
    {
    }
};

inline Code FixedLiteralLengths()
{
    std::vector<uint8_t> lengths(288);
    for (size_t symbol = 0; symbol < lengths.size(); ++symbol)
        lengths[symbol] = symbol < 144 ? 8 : symbol < 256 ? 9 : symbol < 280 ? 7 : 8;
    return Code(lengths);
}

inline Code FixedDistances() { return Code(std::vector<uint8_t>(30, 5)); }

// A complete code-length code: 4 bits for the lengths 0 to 12, 5 for 13 to 18.
inline Code PlainCodeLengthCode()
{
    std::vector<uint8_t> lengths(19, 4);
    for (size_t symbol = 13; symbol < 19; ++symbol)
        lengths[symbol] = 5;
    return Code(lengths);
}

// A dynamic block's header as written: the counts, the code-length code, and the code-length
// symbols with the value of their extra bits (for 16, 17 and 18).
struct DynamicHeader {
    uint32_t LiteralLengths = 257;
    uint32_t Distances = 1;
    std::vector<uint8_t> CodeLengthLengths; // 19, by symbol
    std::vector<std::pair<uint8_t, uint32_t>> Symbols;

    // The plain header of these two codes: every length written as itself.
    static DynamicHeader Of(const Code& LiteralLength, const Code& Distance)
    {
        DynamicHeader header;
        header.LiteralLengths = static_cast<uint32_t>(LiteralLength.Lengths.size());
        header.Distances = static_cast<uint32_t>(Distance.Lengths.size());
        header.CodeLengthLengths = PlainCodeLengthCode().Lengths;
        for (const uint8_t length : LiteralLength.Lengths)
            header.Symbols.push_back({ length, 0 });
        for (const uint8_t length : Distance.Lengths)
            header.Symbols.push_back({ length, 0 });
        return header;
    }
};

class Writer {
public:
    void Bits(uint32_t Value, int Count)
    {
        for (int i = 0; i < Count; ++i)
            Bit((Value >> i) & 1);
    }

    // A Huffman code goes most significant bit first.
    void HuffmanBits(uint32_t Value, int Length)
    {
        for (int i = Length - 1; i >= 0; --i)
            Bit((Value >> i) & 1);
    }

    void AlignToByte()
    {
        while (m_Used != 0)
            Bit(0);
    }

    void Stored(std::span<const uint8_t> Bytes, bool Final, bool RightComplement = true)
    {
        Bits(Final ? 1 : 0, 1);
        Bits(0, 2);
        AlignToByte();
        const auto length = static_cast<uint32_t>(Bytes.size());
        Bits(length, 16);
        Bits(RightComplement ? ~length & 0xFFFF : length, 16);
        for (const uint8_t byte : Bytes)
            m_Bytes.push_back(byte);
    }

    void BeginFixed(bool Final)
    {
        Bits(Final ? 1 : 0, 1);
        Bits(1, 2);
        m_LiteralLength = FixedLiteralLengths();
        m_Distance = FixedDistances();
    }

    void BeginDynamic(bool Final, const DynamicHeader& Header, Code LiteralLength, Code Distance)
    {
        Bits(Final ? 1 : 0, 1);
        Bits(2, 2);
        Bits(Header.LiteralLengths - 257, 5);
        Bits(Header.Distances - 1, 5);
        Bits(19 - 4, 4);
        for (const uint8_t symbol : CodeLengthOrder)
            Bits(Header.CodeLengthLengths[symbol], 3);
        const Code lengthCode(Header.CodeLengthLengths);
        for (const auto& [symbol, extra] : Header.Symbols) {
            Symbol(lengthCode, symbol);
            if (symbol >= 16)
                Bits(extra, symbol == 16 ? 2 : symbol == 17 ? 3 : 7);
        }
        m_LiteralLength = std::move(LiteralLength);
        m_Distance = std::move(Distance);
    }

    void Literal(uint8_t Byte) { Symbol(m_LiteralLength, Byte); }
    void LengthSymbol(uint16_t Value) { Symbol(m_LiteralLength, Value); }
    void EndOfBlock() { Symbol(m_LiteralLength, 256); }

    void Match(uint32_t Length, uint32_t Distance)
    {
        size_t at = LengthBase.size() - 1;
        while (LengthBase[at] > Length)
            --at;
        LengthSymbol(static_cast<uint16_t>(257 + at));
        Bits(Length - LengthBase[at], LengthExtra[at]);
        size_t where = DistanceBase.size() - 1;
        while (DistanceBase[where] > Distance)
            --where;
        DistanceSymbol(static_cast<uint8_t>(where));
        Bits(Distance - DistanceBase[where], DistanceExtra[where]);
    }

    void DistanceSymbol(uint8_t Value) { Symbol(m_Distance, Value); }

    std::vector<uint8_t> Finish()
    {
        AlignToByte();
        return m_Bytes;
    }

private:
    void Bit(uint32_t Value)
    {
        if (m_Used == 0)
            m_Bytes.push_back(0);
        m_Bytes.back() = static_cast<uint8_t>(m_Bytes.back() | Value << m_Used);
        m_Used = (m_Used + 1) % 8;
    }

    void Symbol(const Code& With, size_t Value)
    {
        // Past the code's end (the fixed code's 30 and 31 distances): the next codes in order.
        if (Value >= With.Lengths.size()) {
            const size_t last = With.Lengths.size() - 1;
            HuffmanBits(With.Codes[last] + static_cast<uint32_t>(Value - last), With.Lengths[last]);
            return;
        }
        HuffmanBits(With.Codes[Value], With.Lengths[Value]);
    }

    std::vector<uint8_t> m_Bytes;
    int m_Used = 0;
    Code m_LiteralLength = FixedLiteralLengths();
    Code m_Distance = FixedDistances();
};

inline uint32_t Adler32(std::span<const uint8_t> Bytes)
{
    uint32_t low = 1;
    uint32_t high = 0;
    for (const uint8_t byte : Bytes) {
        low = (low + byte) % 65521;
        high = (high + low) % 65521;
    }
    return high << 16 | low;
}

// The deflate data in a zlib stream: header 78 01 (32 KiB window, no dictionary), the data, and
// the Adler-32 of Original.
inline std::vector<uint8_t> Zlib(
    const std::vector<uint8_t>& Deflated, std::span<const uint8_t> Original)
{
    std::vector<uint8_t> stream;
    stream.reserve(Deflated.size() + 6);
    stream.push_back(0x78);
    stream.push_back(0x01);
    stream.insert(stream.end(), Deflated.begin(), Deflated.end());
    const uint32_t adler = Adler32(Original);
    for (int shift = 24; shift >= 0; shift -= 8)
        stream.push_back(static_cast<uint8_t>(adler >> shift));
    return stream;
}

}
