/*
 * Runs one table of inputs through both ways of hashing, HexOf in a single call and Add with
 * Finish in pieces, and expects the same digest from each.
 */
#include "Sha256.h"

#include <gtest/gtest.h>

namespace {
// SHA-256 pads with one marker byte and an eight-byte length: 55 + 1 + 8 fills a 64-byte block
// exactly, while 56 bytes need a second block.
struct Case {
    const char* Name;
    std::string Bytes;
    const char* Digest;
};

// FIPS 180-4's examples, and lengths on both sides of the padding's block boundary (digests
// from sha256sum).
const Case Cases[] = {
    { "Empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855" },
    { "Abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad" },
    { "TwoBlocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
        "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1" },
    { "FiftyFiveBytes", std::string(55, 'a'),
        "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318" },
    { "FiftySixBytes", std::string(56, 'a'),
        "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a" },
    { "SixtyFourBytes", std::string(64, 'a'),
        "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb" },
    { "MillionA", std::string(1000000, 'a'),
        "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0" },
};

class Sha256Test : public testing::TestWithParam<Case> { };

TEST_P(Sha256Test, GivesThePublishedDigest)
{
    EXPECT_EQ(Sha256::HexOf(GetParam().Bytes), GetParam().Digest);
}

TEST_P(Sha256Test, PiecesOfAnySizeGiveTheSameDigest)
{
    const std::string& bytes = GetParam().Bytes;
    // Pieces of 63 and 65 bytes drift across the 64-byte blocks, so the hash must carry partly
    // filled blocks between calls.
    for (const size_t piece : { size_t(1), size_t(63), size_t(65) }) {
        Sha256 hash;
        // The empty input never enters this loop, so Finish is also tested without any Add.
        for (size_t at = 0; at < bytes.size(); at += piece)
            hash.Add(std::string_view(bytes).substr(at, piece));
        std::string hex;
        for (const uint8_t byte : hash.Finish()) {
            static constexpr char Digits[] = "0123456789abcdef";
            // The high half comes first: 0xe3 gives "e3".
            hex += Digits[byte >> 4];
            hex += Digits[byte & 15];
        }
        EXPECT_EQ(hex, GetParam().Digest) << "pieces of " << piece;
    }
}

INSTANTIATE_TEST_SUITE_P(Vectors, Sha256Test, testing::ValuesIn(Cases),
    [](const testing::TestParamInfo<Case>& Info) { return Info.param.Name; });
}
