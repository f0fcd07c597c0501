// CRC-32 (the zlib polynomial) over the engines' file payloads.
#include "Crc32.h"

#include <array>
#include <vector>

namespace transfer {

namespace {

constexpr uint32_t kPolynomial = 0xEDB88320u;

// Eight tables, so that a step takes eight bytes: a user dictionary's megabytes are read at
// every opening.
using Tables = std::array<std::array<uint32_t, 256>, 8>;

Tables MakeTables() {
    Tables t{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? kPolynomial ^ (c >> 1) : c >> 1;
        t[0][n] = c;
    }
    for (uint32_t n = 0; n < 256; ++n)
        for (size_t k = 1; k < 8; ++k)
            t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFF];
    return t;
}

const Tables& TablesOnce() {
    static const Tables tables = MakeTables();
    return tables;
}

// The register as a polynomial times x^(8n) modulo the CRC's polynomial: what n zero bytes do to
// it. Square-and-multiply over the powers x^(8 * 2^k), so that it costs the log of n.
uint32_t MultiplyModP(uint32_t a, uint32_t b) {
    // Bit 31 is x^0 in the reflected form.
    uint32_t product = 0;
    for (uint32_t m = 1u << 31; m != 0; m >>= 1) {
        if (a & m) {
            product ^= b;
            if ((a & (m - 1)) == 0)
                break;
        }
        b = (b & 1) ? (b >> 1) ^ kPolynomial : b >> 1;
    }
    return product;
}

uint32_t PowerOfX8(uint64_t n) {
    static const std::vector<uint32_t> squares = [] {
        std::vector<uint32_t> s(64);
        s[0] = 1u << 23;  // x^8
        for (size_t k = 1; k < s.size(); ++k)
            s[k] = MultiplyModP(s[k - 1], s[k - 1]);
        return s;
    }();
    uint32_t p = 1u << 31;  // x^0
    for (size_t k = 0; n != 0; ++k, n >>= 1)
        if (n & 1)
            p = MultiplyModP(squares[k], p);
    return p;
}

// The CRC's register run over the bytes from zero, with neither inversion.
uint32_t PlainRegister(const uint8_t* data, size_t size) { return ~Crc32(data, size, 0xFFFFFFFFu); }

} // namespace

uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc) {
    const Tables& t = TablesOnce();
    crc = ~crc;
    while (size >= 8) {
        const uint32_t a = crc ^ (uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 |
                                  uint32_t(data[3]) << 24);
        crc = t[7][a & 0xFF] ^ t[6][(a >> 8) & 0xFF] ^ t[5][(a >> 16) & 0xFF] ^ t[4][a >> 24] ^
              t[3][data[4]] ^ t[2][data[5]] ^ t[1][data[6]] ^ t[0][data[7]];
        data += 8;
        size -= 8;
    }
    for (size_t i = 0; i < size; ++i)
        crc = t[0][(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

uint32_t Crc32Combine(uint32_t crcA, uint32_t crcB, uint64_t sizeB) {
    return MultiplyModP(PowerOfX8(sizeB), crcA) ^ crcB;
}

uint32_t Crc32Replace(uint32_t crc, uint64_t size, uint64_t offset, const uint8_t* before,
                      const uint8_t* after, size_t count) {
    // Over messages of one length the CRC is linear: the change is the plain CRC of the bytes'
    // difference, moved on by the bytes that follow it.
    std::vector<uint8_t> difference(count);
    for (size_t i = 0; i < count; ++i)
        difference[i] = before[i] ^ after[i];
    const uint64_t following = size - offset - count;
    return crc ^ MultiplyModP(PowerOfX8(following), PlainRegister(difference.data(), count));
}

} // namespace transfer
