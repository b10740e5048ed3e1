#include "model/crc16.h"

#include <array>
#include <cstring>

#include "model/utility.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BRISA_CRC_CLMUL 1
#define BRISA_CRC_CLMUL_TARGET __attribute__((target("pclmul,sse2")))
#define BRISA_CRC_WIDE_TARGET __attribute__((target("avx512f,vpclmulqdq,pclmul,sse2")))
#include <immintrin.h>
#elif defined(_MSC_VER) && defined(_M_X64)
#define BRISA_CRC_CLMUL 1
#define BRISA_CRC_CLMUL_TARGET
#define BRISA_CRC_WIDE_TARGET
#include <intrin.h>
#include <immintrin.h>
#endif

namespace brisa {

namespace {

constexpr std::uint16_t kReflectedPolynomial = 0xA001;

constexpr std::array<std::uint16_t, 256> makeCrcTable() {
    std::array<std::uint16_t, 256> table{};
    for (unsigned n = 0; n < 256; ++n) {
        unsigned crc = n;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1U) ? (crc >> 1) ^ kReflectedPolynomial : crc >> 1;
        }
        table[n] = static_cast<std::uint16_t>(crc);
    }
    return table;
}

constexpr std::array<std::uint16_t, 256> kByteTable = makeCrcTable();

// slicingTables[k][b]: the CRC change of byte b followed by k zero bytes, so
// eight bytes are absorbed by eight independent look-ups.
using SlicingTables = std::array<std::array<std::uint16_t, 256>, 8>;

constexpr SlicingTables makeSlicingTables() {
    SlicingTables tables{};
    tables[0] = kByteTable;
    for (std::size_t k = 1; k < tables.size(); ++k) {
        for (std::size_t b = 0; b < 256; ++b) {
            const std::uint16_t previous = tables[k - 1][b];
            tables[k][b] = static_cast<std::uint16_t>((previous >> 8) ^ kByteTable[previous & 0xFF]);
        }
    }
    return tables;
}

constexpr SlicingTables kSlicingTables = makeSlicingTables();

}  // namespace

const std::array<std::uint16_t, 256> l_Crc16Table = kByteTable;

std::uint16_t Utility_getCRC16(const void* data, std::size_t count) { return crc16::update(0xFFFF, data, count); }

namespace crc16 {

std::uint16_t updateBytewise(std::uint16_t crc, const void* data, std::size_t count) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    for (std::size_t i = 0; i < count; ++i) {
        crc = static_cast<std::uint16_t>(l_Crc16Table[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8));
    }
    return crc;
}

std::uint16_t updateSliced(std::uint16_t crc, const void* data, std::size_t count) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    const SlicingTables& t = kSlicingTables;
    while (count >= 8) {
        // The records are little-endian on every host we build for, so the
        // first byte lands in the low bits, where the reflected CRC meets it.
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, sizeof word);
        word ^= crc;
        crc = static_cast<std::uint16_t>(t[7][word & 0xFF] ^ t[6][(word >> 8) & 0xFF] ^ t[5][(word >> 16) & 0xFF] ^
                                         t[4][(word >> 24) & 0xFF] ^ t[3][(word >> 32) & 0xFF] ^
                                         t[2][(word >> 40) & 0xFF] ^ t[1][(word >> 48) & 0xFF] ^ t[0][word >> 56]);
        bytes += 8;
        count -= 8;
    }
    return updateBytewise(crc, bytes, count);
}

#ifdef BRISA_CRC_CLMUL

namespace {

// Polynomials are held bit-reflected, as the CRC itself: in a 16-bit value
// bit i is the coefficient of x^(15 - i); in 16 bytes loaded little-endian,
// bit i is the coefficient of x^(127 - i).
//
// x^n mod P, reflected in 16 bits.
constexpr std::uint64_t xPowerModP(int n) {
    std::uint32_t r = 0x8000;  // x^0
    for (int i = 0; i < n; ++i) {
        r = (r & 1U) ? (r >> 1) ^ kReflectedPolynomial : r >> 1;
    }
    return r;
}

// Folding a 128-bit remainder X = H x^64 + L forward by D bits: the
// carry-less product of a 64-bit half with a 16-bit constant lands 49 bit
// positions lower than the polynomials' product, hence x^(D + 64 - 49) for H
// (the low quadword) and x^(D - 49) for L (the high quadword).
struct FoldConstants {
    std::uint64_t forLow;
    std::uint64_t forHigh;
};
constexpr FoldConstants foldBy(int bits) { return {xPowerModP(bits + 15), xPowerModP(bits - 49)}; }

constexpr FoldConstants kFold128 = foldBy(128);
constexpr FoldConstants kFold512 = foldBy(512);

BRISA_CRC_CLMUL_TARGET inline __m128i constants(FoldConstants k) {
    return _mm_set_epi64x(static_cast<long long>(k.forHigh), static_cast<long long>(k.forLow));
}

// x * x^D + next, reduced to 128 bits again (congruent modulo P).
BRISA_CRC_CLMUL_TARGET inline __m128i fold(__m128i x, __m128i k, __m128i next) {
    const __m128i low = _mm_clmulepi64_si128(x, k, 0x00);
    const __m128i high = _mm_clmulepi64_si128(x, k, 0x11);
    return _mm_xor_si128(_mm_xor_si128(low, high), next);
}

BRISA_CRC_CLMUL_TARGET inline __m128i load(const std::uint8_t* bytes) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
}

bool detectCarrylessMultiply() {
#if defined(_MSC_VER)  // MinGW's GCC defines _M_X64 too, but has no __cpuid
    int registers[4] = {};
    __cpuid(registers, 1);
    return (registers[2] & (1 << 1)) != 0;
#else
    __builtin_cpu_init();
    return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse2");
#endif
}

// 512-bit registers need the processor's instructions and the system's
// support for saving those registers.
bool detectWideCarrylessMultiply() {
#if defined(_MSC_VER)
    int registers[4] = {};
    __cpuid(registers, 1);
    const bool osSavesYmm = (registers[2] & (1 << 27)) != 0;
    if (!osSavesYmm || (_xgetbv(0) & 0xE6) != 0xE6) {
        return false;
    }
    __cpuidex(registers, 7, 0);
    return (registers[1] & (1 << 16)) != 0 && (registers[2] & (1 << 10)) != 0 && detectCarrylessMultiply();
#else
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("vpclmulqdq") && detectCarrylessMultiply();
#endif
}

BRISA_CRC_WIDE_TARGET inline __m512i wideConstants(FoldConstants k) {
    const auto low = static_cast<long long>(k.forLow);
    const auto high = static_cast<long long>(k.forHigh);
    return _mm512_set_epi64(high, low, high, low, high, low, high, low);
}

// fold() on four 128-bit remainders at once.
BRISA_CRC_WIDE_TARGET inline __m512i foldWide(__m512i x, __m512i k, __m512i next) {
    const __m512i low = _mm512_clmulepi64_epi128(x, k, 0x00);
    const __m512i high = _mm512_clmulepi64_epi128(x, k, 0x11);
    return _mm512_ternarylogic_epi64(low, high, next, 0x96);  // low ^ high ^ next
}

BRISA_CRC_WIDE_TARGET inline __m512i loadWide(const std::uint8_t* bytes) { return _mm512_loadu_si512(bytes); }

constexpr FoldConstants kFold2048 = foldBy(2048);

// The remainder of everything so far, 16 bytes long, and the bytes after it.
BRISA_CRC_CLMUL_TARGET std::uint16_t finish(__m128i x, const std::uint8_t* bytes, std::size_t count) {
    const __m128i k128 = constants(kFold128);
    while (count >= 16) {
        x = fold(x, k128, load(bytes));
        bytes += 16;
        count -= 16;
    }
    // The remainder stands for all bytes before it: its CRC from 0 is theirs.
    std::uint8_t remainder[16];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(remainder), x);
    return updateSliced(updateSliced(0, remainder, sizeof remainder), bytes, count);
}

}  // namespace

bool hasCarrylessMultiply() {
    static const bool available = detectCarrylessMultiply();
    return available;
}

BRISA_CRC_CLMUL_TARGET std::uint16_t updateFolded(std::uint16_t crc, const void* data, std::size_t count) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (count < 128) {
        return updateSliced(crc, bytes, count);
    }
    // A CRC started from `crc` equals one started from 0 over the same bytes
    // with `crc` added to the first two of them.
    __m128i x0 = _mm_xor_si128(load(bytes), _mm_cvtsi32_si128(crc));
    __m128i x1 = load(bytes + 16);
    __m128i x2 = load(bytes + 32);
    __m128i x3 = load(bytes + 48);
    bytes += 64;
    count -= 64;
    // Four independent remainders keep the multiplier busy.
    const __m128i k512 = constants(kFold512);
    while (count >= 64) {
        x0 = fold(x0, k512, load(bytes));
        x1 = fold(x1, k512, load(bytes + 16));
        x2 = fold(x2, k512, load(bytes + 32));
        x3 = fold(x3, k512, load(bytes + 48));
        bytes += 64;
        count -= 64;
    }
    const __m128i k128 = constants(kFold128);
    return finish(fold(fold(fold(x0, k128, x1), k128, x2), k128, x3), bytes, count);
}

bool hasWideCarrylessMultiply() {
    static const bool available = detectWideCarrylessMultiply();
    return available;
}

BRISA_CRC_WIDE_TARGET std::uint16_t updateFoldedWide(std::uint16_t crc, const void* data, std::size_t count) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (count < 256) {
        return updateFolded(crc, bytes, count);
    }
    // As in updateFolded, with sixteen remainders in four registers: 256
    // bytes per step.
    __m512i z0 = _mm512_xor_si512(loadWide(bytes), _mm512_castsi128_si512(_mm_cvtsi32_si128(crc)));
    __m512i z1 = loadWide(bytes + 64);
    __m512i z2 = loadWide(bytes + 128);
    __m512i z3 = loadWide(bytes + 192);
    bytes += 256;
    count -= 256;
    const __m512i k2048 = wideConstants(kFold2048);
    while (count >= 256) {
        z0 = foldWide(z0, k2048, loadWide(bytes));
        z1 = foldWide(z1, k2048, loadWide(bytes + 64));
        z2 = foldWide(z2, k2048, loadWide(bytes + 128));
        z3 = foldWide(z3, k2048, loadWide(bytes + 192));
        bytes += 256;
        count -= 256;
    }
    const __m512i k512 = wideConstants(kFold512);
    __m512i z = foldWide(foldWide(foldWide(z0, k512, z1), k512, z2), k512, z3);
    while (count >= 64) {
        z = foldWide(z, k512, loadWide(bytes));
        bytes += 64;
        count -= 64;
    }
    std::uint8_t lanes[64];
    _mm512_storeu_si512(lanes, z);
    const __m128i k128 = constants(kFold128);
    const __m128i x = fold(fold(fold(load(lanes), k128, load(lanes + 16)), k128, load(lanes + 32)), k128, load(lanes + 48));
    return finish(x, bytes, count);
}

#else

bool hasCarrylessMultiply() { return false; }
bool hasWideCarrylessMultiply() { return false; }

std::uint16_t updateFolded(std::uint16_t crc, const void* data, std::size_t count) {
    return updateSliced(crc, data, count);
}
std::uint16_t updateFoldedWide(std::uint16_t crc, const void* data, std::size_t count) {
    return updateSliced(crc, data, count);
}

#endif

namespace {

using UpdateFunction = std::uint16_t (*)(std::uint16_t, const void*, std::size_t);

UpdateFunction fastestPath() {
    if (hasWideCarrylessMultiply()) {
        return updateFoldedWide;
    }
    return hasCarrylessMultiply() ? updateFolded : updateSliced;
}

}  // namespace

std::uint16_t update(std::uint16_t crc, const void* data, std::size_t count) {
    static const UpdateFunction path = fastestPath();
    return path(crc, data, count);
}

}  // namespace crc16

}  // namespace brisa
