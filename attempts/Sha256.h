#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// SHA-256 (FIPS 180-4) of bytes fed in any number of pieces. Our own because the fingerprint is
// needed in every build, the browser's and Windows' included, where no system library serves.
class Sha256 {
public:
    void Add(std::string_view Bytes);
    // The digest of everything added; the object is spent afterwards.
    std::array<uint8_t, 32> Finish();

    // The digest of Bytes in 64 lower-case hex digits.
    static std::string HexOf(std::string_view Bytes);

private:
    void Block(const uint8_t* Data);

    std::array<uint32_t, 8> m_State { 0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f,
        0x9b05688c, 0x1f83d9ab, 0x5be0cd19 };
    std::array<uint8_t, 64> m_Pending {};
    size_t m_PendingSize = 0;
    uint64_t m_Length = 0;
};

// The fingerprint of a quiz: the SHA-256 of the packed quiz file's bytes, in hex. Two attempts
// with the same fingerprint were taken on byte-identical quiz files.
inline std::string QuizFingerprint(std::string_view PackedBytes)
{
    return Sha256::HexOf(PackedBytes);
}
