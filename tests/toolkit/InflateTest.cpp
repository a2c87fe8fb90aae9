// The zlib reader behind the toolkit's PNG pictures, on streams written symbol by symbol: each
// kind of block, back-references as far as they may reach, and each way a stream can be wrong.
// A wrong stream gives nothing, whole; a promised size no stream of that length can give is
// refused before anything is made for it.
#include "Inflate.h"

#include "DeflateWriter.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace {
using Bytes = std::vector<uint8_t>;
using deflate::Code;
using deflate::DynamicHeader;
using deflate::Writer;
using deflate::Zlib;

Bytes Text(const std::string& Value) { return Bytes(Value.begin(), Value.end()); }

Bytes Repeated(const std::string& Value, size_t Times)
{
    Bytes bytes;
    for (size_t i = 0; i < Times; ++i)
        bytes.insert(bytes.end(), Value.begin(), Value.end());
    return bytes;
}

Bytes Stored(const Bytes& Content)
{
    Writer out;
    out.Stored(Content, true);
    return Zlib(out.Finish(), Content);
}

Bytes FixedLiterals(const Bytes& Content)
{
    Writer out;
    out.BeginFixed(true);
    for (const uint8_t byte : Content)
        out.Literal(byte);
    out.EndOfBlock();
    return Zlib(out.Finish(), Content);
}

// "ab", then a back-reference of Length bytes Distance back, in a fixed block; Content is what
// the checksum covers.
Bytes FixedMatchAfterAb(uint32_t Length, uint32_t Distance, const Bytes& Content)
{
    Writer out;
    out.BeginFixed(true);
    out.Literal('a');
    out.Literal('b');
    out.Match(Length, Distance);
    out.EndOfBlock();
    return Zlib(out.Finish(), Content);
}

Bytes FixedWithLengthSymbol(uint16_t Symbol)
{
    Writer out;
    out.BeginFixed(true);
    out.Literal('a');
    out.LengthSymbol(Symbol);
    out.DistanceSymbol(0);
    out.EndOfBlock();
    return Zlib(out.Finish(), Text("aaaa"));
}

Bytes FixedWithDistanceSymbol(uint8_t Symbol)
{
    Writer out;
    out.BeginFixed(true);
    out.Literal('a');
    out.LengthSymbol(257);
    out.DistanceSymbol(Symbol);
    out.EndOfBlock();
    return Zlib(out.Finish(), Text("aaaa"));
}

// 32 KiB stored, then a fixed block copying its first three bytes from the farthest allowed.
Bytes FarthestBack()
{
    const Bytes window = Repeated("0123456789abcdef", 2048);
    Bytes content = window;
    content.insert(content.end(), window.begin(), window.begin() + 3);
    Writer out;
    out.Stored(window, false);
    out.BeginFixed(true);
    out.Match(3, 32768);
    out.EndOfBlock();
    return Zlib(out.Finish(), content);
}

Bytes ReferenceIntoTheBlockBefore()
{
    Writer out;
    out.Stored(Text("xyz"), false);
    out.BeginFixed(true);
    out.Match(3, 3);
    out.EndOfBlock();
    return Zlib(out.Finish(), Text("xyzxyz"));
}

Bytes TwoStoredBlocks()
{
    Writer out;
    out.Stored(Text("hel"), false);
    out.Stored(Text("lo"), true);
    return Zlib(out.Finish(), Text("hello"));
}

// Lengths for 'a' to 'd', the end of block and the lengths 3 to 5, three bits each: a complete
// code of 260 symbols.
Code FourLetterCode()
{
    std::vector<uint8_t> lengths(260, 0);
    for (const size_t symbol : { size_t { 'a' }, size_t { 'b' }, size_t { 'c' }, size_t { 'd' },
             size_t { 256 }, size_t { 257 }, size_t { 258 }, size_t { 259 } })
        lengths[symbol] = 3;
    return Code(lengths);
}

// One code, of one bit, for the distance 4 (symbol 3).
Code OneDistance() { return Code({ 0, 0, 0, 1 }); }

// "abcd" and a copy of it, in a dynamic block with this header and these codes.
Bytes Dynamic(const DynamicHeader& Header, const Code& LiteralLength, const Code& Distance)
{
    Writer out;
    out.BeginDynamic(true, Header, LiteralLength, Distance);
    for (const char letter : std::string("abcd"))
        out.Literal(static_cast<uint8_t>(letter));
    out.Match(4, 4);
    out.EndOfBlock();
    return Zlib(out.Finish(), Text("abcdabcd"));
}

Bytes PlainDynamic()
{
    return Dynamic(
        DynamicHeader::Of(FourLetterCode(), OneDistance()), FourLetterCode(), OneDistance());
}

// The same code lengths written with every kind of run: 16 repeats the length before, 17 and
// 18 give short and long runs of zeros.
Bytes DynamicWithRuns()
{
    DynamicHeader header = DynamicHeader::Of(FourLetterCode(), OneDistance());
    header.Symbols = { { 18, 86 }, { 3, 0 }, { 16, 0 }, { 18, 127 }, { 17, 7 }, { 17, 4 }, { 3, 0 },
        { 16, 0 }, { 17, 0 }, { 1, 0 } };
    return Dynamic(header, FourLetterCode(), OneDistance());
}

// The plain header of the four-letter code with unused symbols (of no code) added to make
// these counts: the same codes, more symbols than a block may have.
DynamicHeader WithZeroLengths(const DynamicHeader& Plain, size_t LiteralLengths, size_t Distances)
{
    std::vector<uint8_t> literalLength = FourLetterCode().Lengths;
    literalLength.resize(LiteralLengths, 0);
    std::vector<uint8_t> distance = OneDistance().Lengths;
    distance.resize(Distances, 0);
    DynamicHeader header = DynamicHeader::Of(Code(literalLength), Code(distance));
    header.CodeLengthLengths = Plain.CodeLengthLengths;
    return header;
}

// The plain header of the four-letter code, changed by Change.
template <typename Change> Bytes DynamicChanged(Change Changed)
{
    DynamicHeader header = DynamicHeader::Of(FourLetterCode(), OneDistance());
    Changed(header);
    return Dynamic(header, FourLetterCode(), OneDistance());
}

// A dynamic block with codes of these lengths (symbol, length) and these distance code
// lengths, holding Content in literals.
Bytes LiteralsOnly(const std::vector<std::pair<size_t, uint8_t>>& Codes,
    std::vector<uint8_t> DistanceLengths, const std::string& Content)
{
    std::vector<uint8_t> lengths(257, 0);
    for (const auto& [symbol, length] : Codes)
        lengths[symbol] = length;
    const Code literalLength(lengths);
    const Code distance(std::move(DistanceLengths));
    Writer out;
    out.BeginDynamic(true, DynamicHeader::Of(literalLength, distance), literalLength, distance);
    for (const char letter : Content)
        out.Literal(static_cast<uint8_t>(letter));
    out.EndOfBlock();
    return Zlib(out.Finish(), Text(Content));
}

Bytes WithHeader(Bytes Stream, uint8_t Method, uint8_t Flags)
{
    Stream[0] = Method;
    Stream[1] = Flags;
    return Stream;
}

// Flags with the check bits that make the two header bytes a multiple of 31.
uint8_t Checked(uint8_t Method, uint8_t Flags)
{
    const auto without = static_cast<uint8_t>(Flags & 0xE0);
    return static_cast<uint8_t>(without + (31 - (Method * 256 + without) % 31) % 31);
}

Bytes Cut(Bytes Stream, size_t Dropped)
{
    Stream.erase(Stream.end() - static_cast<std::ptrdiff_t>(Dropped), Stream.end());
    return Stream;
}

Bytes Appended(Bytes Stream, uint8_t Byte)
{
    Stream.push_back(Byte);
    return Stream;
}

Bytes ChecksumChanged(Bytes Stream)
{
    Stream.back() ^= 1;
    return Stream;
}

// "a" and then 259 times "b": what "ab" and the longest copy of the byte before make.
Bytes AThenBs()
{
    Bytes content = Text("a");
    const Bytes run = Repeated("b", 259);
    content.insert(content.end(), run.begin(), run.end());
    return content;
}

Bytes FarthestBackGives()
{
    Bytes content = Repeated("0123456789abcdef", 2048);
    for (const char first : std::string("012"))
        content.push_back(static_cast<uint8_t>(first));
    return content;
}

struct InflateCase {
    const char* Name;
    Bytes Stream;
    size_t Size;
    std::optional<Bytes> Gives; // nothing: refused
};

void PrintTo(const InflateCase& Case, std::ostream* Out) { *Out << Case.Name; }

class InflateTest : public ::testing::TestWithParam<InflateCase> { };

TEST_P(InflateTest, GivesTheBytesOrNothing)
{
    const InflateCase& row = GetParam();
    const std::optional<std::vector<uint8_t>> out = InflateZlib(
        std::as_bytes(std::span<const uint8_t>(row.Stream.data(), row.Stream.size())), row.Size);
    ASSERT_EQ(out.has_value(), row.Gives.has_value());
    if (out) {
        EXPECT_EQ(*out, *row.Gives);
    }
}

const Bytes Hello = Text("hello");

INSTANTIATE_TEST_SUITE_P(Good, InflateTest,
    ::testing::Values(InflateCase { "EmptyStoredBlock", Stored({}), 0, Bytes {} },
        InflateCase { "StoredBlock", Stored(Hello), 5, Hello },
        InflateCase { "TwoStoredBlocks", TwoStoredBlocks(), 5, Hello },
        InflateCase { "FixedLiterals", FixedLiterals(Hello), 5, Hello },
        InflateCase {
            "OverlappingCopy", FixedMatchAfterAb(7, 2, Text("ababababa")), 9, Text("ababababa") },
        InflateCase { "LongestCopy", FixedMatchAfterAb(258, 1, AThenBs()), 260, AThenBs() },
        InflateCase { "FarthestBack", FarthestBack(), 32771, FarthestBackGives() },
        InflateCase {
            "ReferenceIntoTheBlockBefore", ReferenceIntoTheBlockBefore(), 6, Text("xyzxyz") },
        InflateCase { "DynamicBlock", PlainDynamic(), 8, Text("abcdabcd") },
        InflateCase { "DynamicBlockWithRuns", DynamicWithRuns(), 8, Text("abcdabcd") },
        InflateCase { "LiteralsOnly",
            LiteralsOnly({ { 'a', 1 }, { 'b', 2 }, { 256, 2 } }, { 1 }, "ab"), 2, Text("ab") },
        InflateCase { "NoDistanceCodesAndNoneUsed",
            LiteralsOnly({ { 'a', 1 }, { 'b', 2 }, { 256, 2 } }, { 0 }, "ab"), 2, Text("ab") },
        InflateCase {
            "OnlyTheEndOfBlockInOneBit", LiteralsOnly({ { 256, 1 } }, { 1 }, ""), 0, Bytes {} }),
    RowName());

INSTANTIATE_TEST_SUITE_P(Bad, InflateTest,
    ::testing::Values(InflateCase { "Empty", {}, 0, std::nullopt },
        InflateCase { "HeaderOnly", { 0x78, 0x01 }, 0, std::nullopt },
        InflateCase { "NotDeflate", WithHeader(Stored(Hello), 0x79, Checked(0x79, 0)), 5,
            std::nullopt },
        InflateCase { "WindowTooLarge", WithHeader(Stored(Hello), 0x88, Checked(0x88, 0)), 5,
            std::nullopt },
        InflateCase { "HeaderCheckWrong", WithHeader(Stored(Hello), 0x78, 0x02), 5, std::nullopt },
        InflateCase { "PresetDictionary", WithHeader(Stored(Hello), 0x78, Checked(0x78, 0x20)), 5,
            std::nullopt },
        InflateCase { "BlockTypeThree", Zlib({ 0x07, 0x00 }, {}), 0, std::nullopt },
        InflateCase { "StoredLengthNotComplemented",
            [] {
                Writer out;
                out.Stored(Hello, true, false);
                return Zlib(out.Finish(), Hello);
            }(),
            5, std::nullopt },
        InflateCase { "StoredBlockCutShort", Cut(Stored(Hello), 6), 5, std::nullopt },
        InflateCase { "ChecksumWrong", ChecksumChanged(FixedLiterals(Hello)), 5, std::nullopt },
        InflateCase { "ChecksumCutShort", Cut(Stored(Hello), 2), 5, std::nullopt },
        InflateCase { "BytesAfterTheChecksum", Appended(Stored(Hello), 0), 5, std::nullopt },
        InflateCase { "NoFinalBlock",
            [] {
                Writer out;
                out.Stored(Hello, false);
                return Zlib(out.Finish(), Hello);
            }(),
            5, std::nullopt },
        InflateCase { "MoreThanPromised", Stored(Hello), 4, std::nullopt },
        InflateCase { "FewerThanPromised", Stored(Hello), 6, std::nullopt },
        InflateCase { "CopyMoreThanPromised", FixedMatchAfterAb(7, 2, Text("ababababa")), 8,
            std::nullopt },
        InflateCase { "ReferenceBeforeTheStart", FixedMatchAfterAb(3, 3, Text("ababa")), 5,
            std::nullopt },
        InflateCase { "LengthSymbol286", FixedWithLengthSymbol(286), 4, std::nullopt },
        InflateCase { "LengthSymbol287", FixedWithLengthSymbol(287), 4, std::nullopt },
        InflateCase { "DistanceSymbol30", FixedWithDistanceSymbol(30), 4, std::nullopt },
        InflateCase { "DistanceSymbol31", FixedWithDistanceSymbol(31), 4, std::nullopt },
        InflateCase { "TooManyLengthSymbols",
            DynamicChanged([](DynamicHeader& Header) { Header = WithZeroLengths(Header, 287, 4); }),
            8, std::nullopt },
        InflateCase { "TooManyDistanceSymbols",
            DynamicChanged([](DynamicHeader& Header) { Header = WithZeroLengths(Header, 260, 31); }),
            8, std::nullopt },
        InflateCase { "CodeLengthCodeIncomplete",
            DynamicChanged([](DynamicHeader& Header) { Header.CodeLengthLengths[18] = 0; }), 8,
            std::nullopt },
        InflateCase { "CodeLengthCodeOverSubscribed",
            DynamicChanged([](DynamicHeader& Header) { Header.CodeLengthLengths[0] = 3; }), 8,
            std::nullopt },
        InflateCase { "RepeatWithNothingBefore",
            DynamicChanged([](DynamicHeader& Header) {
                Header.Symbols.insert(Header.Symbols.begin(), { 16, 0 });
            }),
            8, std::nullopt },
        InflateCase { "RunPastTheLastLength",
            DynamicChanged([](DynamicHeader& Header) {
                Header.Symbols.pop_back();
                Header.Symbols.push_back({ 17, 0 });
            }),
            8, std::nullopt },
        InflateCase { "NoEndOfBlockCode",
            DynamicChanged([](DynamicHeader& Header) {
                Header.Symbols[256] = { 0, 0 };
                Header.Symbols['e'] = { 3, 0 };
            }),
            8, std::nullopt },
        InflateCase { "LiteralCodeOverSubscribed",
            LiteralsOnly(
                { { 'a', 2 }, { 'b', 2 }, { 'c', 2 }, { 'd', 2 }, { 256, 2 } }, { 1 }, "ab"),
            2, std::nullopt },
        InflateCase { "LiteralCodeIncomplete",
            LiteralsOnly({ { 'a', 2 }, { 'b', 2 }, { 256, 2 } }, { 1 }, "ab"), 2, std::nullopt },
        InflateCase { "DistanceCodeIncomplete",
            LiteralsOnly({ { 'a', 1 }, { 'b', 2 }, { 256, 2 } }, { 2, 2 }, "ab"), 2,
            std::nullopt },
        InflateCase { "DistanceUsedWithoutCodes",
            [] {
                const Code distance(std::vector<uint8_t> { 0 });
                Writer out;
                out.BeginDynamic(
                    true, DynamicHeader::Of(FourLetterCode(), distance), FourLetterCode(), distance);
                out.Literal('a');
                out.LengthSymbol(257);
                out.EndOfBlock();
                return Zlib(out.Finish(), Text("aaaa"));
            }(),
            4, std::nullopt },
        InflateCase { "SizeNoStreamOfThisLengthCanGive", Stored(Hello),
            std::numeric_limits<size_t>::max(), std::nullopt }),
    RowName());
}
