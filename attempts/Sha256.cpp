/*
 * Hashes bytes as a stream of 64-byte blocks. Add tops up m_Pending first, sends full blocks to
 * Block, which folds them into m_State, and keeps the remainder for the next call. Finish pads
 * through Add as well, then writes m_State out as bytes. Neither the state nor the length is
 * reset, so a second message needs a new object.
 */
#include "Sha256.h"

#include <cstring>

namespace {
constexpr std::array<uint32_t, 64> RoundConstants {
    0x428a2f98,
    0x71374491,
    0xb5c0fbcf,
    0xe9b5dba5,
    0x3956c25b,
    0x59f111f1,
    0x923f82a4,
    0xab1c5ed5,
    0xd807aa98,
    0x12835b01,
    0x243185be,
    0x550c7dc3,
    0x72be5d74,
    0x80deb1fe,
    0x9bdc06a7,
    0xc19bf174,
    0xe49b69c1,
    0xefbe4786,
    0x0fc19dc6,
    0x240ca1cc,
    0x2de92c6f,
    0x4a7484aa,
    0x5cb0a9dc,
    0x76f988da,
    0x983e5152,
    0xa831c66d,
    0xb00327c8,
    0xbf597fc7,
    0xc6e00bf3,
    0xd5a79147,
    0x06ca6351,
    0x14292967,
    0x27b70a85,
    0x2e1b2138,
    0x4d2c6dfc,
    0x53380d13,
    0x650a7354,
    0x766a0abb,
    0x81c2c92e,
    0x92722c85,
    0xa2bfe8a1,
    0xa81a664b,
    0xc24b8b70,
    0xc76c51a3,
    0xd192e819,
    0xd6990624,
    0xf40e3585,
    0x106aa070,
    0x19a4c116,
    0x1e376c08,
    0x2748774c,
    0x34b0bcb5,
    0x391c0cb3,
    0x4ed8aa4a,
    0x5b9cca4f,
    0x682e6ff3,
    0x748f82ee,
    0x78a5636f,
    0x84c87814,
    0x8cc70208,
    0x90befffa,
    0xa4506ceb,
    0xbef9a3f7,
    0xc67178f2,
};

constexpr uint32_t Rotate(uint32_t Value, int Bits)
{
    // Bits must be 1 to 31: with 0 or 32 one of the shifts would be by the full width, which is
    // undefined.
    return (Value >> Bits) | (Value << (32 - Bits));
}
}

void Sha256::Block(const uint8_t* Data)
{
    std::array<uint32_t, 64> w {};
    // Words are built high byte first by shifts, so the result does not depend on the machine's
    // byte order.
    for (size_t i = 0; i < 16; ++i)
        w[i] = uint32_t(Data[4 * i]) << 24 | uint32_t(Data[4 * i + 1]) << 16
            | uint32_t(Data[4 * i + 2]) << 8 | uint32_t(Data[4 * i + 3]);
    for (size_t i = 16; i < 64; ++i) {
        const uint32_t s0 = Rotate(w[i - 15], 7) ^ Rotate(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const uint32_t s1 = Rotate(w[i - 2], 17) ^ Rotate(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::array<uint32_t, 8> v = m_State;
    for (size_t i = 0; i < 64; ++i) {
        const uint32_t s1 = Rotate(v[4], 6) ^ Rotate(v[4], 11) ^ Rotate(v[4], 25);
        const uint32_t choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
        const uint32_t t1 = v[7] + s1 + choice + RoundConstants[i] + w[i];
        const uint32_t s0 = Rotate(v[0], 2) ^ Rotate(v[0], 13) ^ Rotate(v[0], 22);
        const uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
        // The new array is complete before it is assigned, so each entry on the right still reads
        // the previous round's value.
        v = { t1 + s0 + majority, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6] };
    }
    for (size_t i = 0; i < 8; ++i)
        m_State[i] += v[i];
}

void Sha256::Add(std::string_view Bytes)
{
    const auto* data = reinterpret_cast<const uint8_t*>(Bytes.data());
    size_t size = Bytes.size();
    m_Length += size;
    // With 60 bytes pending and 10 added, 4 complete the block, which is hashed, and 6 end up
    // pending.
    if (m_PendingSize > 0) {
        const size_t taken = std::min(size, m_Pending.size() - m_PendingSize);
        std::memcpy(m_Pending.data() + m_PendingSize, data, taken);
        m_PendingSize += taken;
        data += taken;
        size -= taken;
        if (m_PendingSize < m_Pending.size())
            return;
        Block(m_Pending.data());
        m_PendingSize = 0;
    }
    for (; size >= 64; data += 64, size -= 64)
        Block(data);
    std::memcpy(m_Pending.data(), data, size);
    m_PendingSize = size;
}

std::array<uint8_t, 32> Sha256::Finish()
{
    // Taken before the padding goes in, because Add counts those bytes into m_Length too.
    const uint64_t bits = m_Length * 8;
    std::string padding(1, '\x80');
    // Zeros fill up to the 8 length bytes: 3 pending bytes take 52 (3 + 1 + 52 + 8 = 64), while 56
    // leave no room and take 63, ending at 128.
    padding.append((m_PendingSize < 56 ? 55 : 119) - m_PendingSize, '\0');
    for (int shift = 56; shift >= 0; shift -= 8)
        padding.push_back(static_cast<char>((bits >> shift) & 0xff));
    Add(padding);
    std::array<uint8_t, 32> digest {};
    for (size_t i = 0; i < 32; ++i)
        digest[i] = static_cast<uint8_t>(m_State[i / 4] >> (24 - 8 * (i % 4)));
    return digest;
}

std::string Sha256::HexOf(std::string_view Bytes)
{
    Sha256 hash;
    hash.Add(Bytes);
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (const uint8_t byte : hash.Finish()) {
        hex.push_back(Digits[byte >> 4]);
        hex.push_back(Digits[byte & 15]);
    }
    return hex;
}
