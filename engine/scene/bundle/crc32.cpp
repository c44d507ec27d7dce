/*
 * Computes the zip CRC-32 of a byte span in up to two stages. On x86-64 with PCLMULQDQ and SSE4.1,
 * an input of at least 64 bytes has its longest prefix of whole 16-byte blocks folded with
 * carry-less multiplies, and zlib continues over the 0 to 15 bytes left. Otherwise zlib takes the
 * whole input. Between the stages the checksum travels in zlib's finished form, while folding
 * works on the inverted form, so the entry point inverts it on the way in and out.
 */
#include "engine/scene/bundle/crc32.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace engine {

namespace {

uint32_t zlibCrc(const uint8_t* data, size_t size, uint32_t crc) {
    uLong c = crc;
    while (size > 0) {
        // zlib takes a uInt length, so a larger input goes in several calls, each continuing from
        // the last checksum; casting the full size would drop its high bits.
        const size_t n = std::min<size_t>(size, UINT_MAX);
        c = crc32(c, data, static_cast<uInt>(n));
        data += n;
        size -= n;
    }
    return static_cast<uint32_t>(c);
}

#if defined(__x86_64__)
constexpr size_t kFoldMinimum = 64;

// Moves `acc` forward onto `next`: the low and high halves are multiplied by their own constants
// and xored in. The constants encode the distance moved, so `k` must match how far `next` lies
// ahead of `acc`.
__attribute__((target("pclmul,sse4.1"))) inline __m128i fold(__m128i acc, __m128i next, __m128i k) {
    __m128i lo = _mm_clmulepi64_si128(acc, k, 0x00);
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(acc, k, 0x11), next), lo);
}

// Folding four 128-bit lanes at a time, then Barrett reduction, in the bit-reflected domain of the
// zip polynomial (Gopal et al., "Fast CRC Computation for Generic Polynomials Using PCLMULQDQ").
// `size` is at least 64 and a multiple of 16; `crc` and the result are not inverted.
__attribute__((target("pclmul,sse4.1"))) uint32_t foldCrc(const uint8_t* buf, size_t size, uint32_t crc) {
    alignas(16) static const uint64_t k1k2[] = {0x0154442bd4, 0x01c6e41596};
    alignas(16) static const uint64_t k3k4[] = {0x01751997d0, 0x00ccaa009e};
    alignas(16) static const uint64_t k5k0[] = {0x0163cd6124, 0x0000000000};
    alignas(16) static const uint64_t poly[] = {0x01db710641, 0x01f7011641};
    auto load = [](const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };

    __m128i x1 = load(buf), x2 = load(buf + 16), x3 = load(buf + 32), x4 = load(buf + 48);
    // The running checksum enters once, xored into the first four bytes, before any folding.
    x1 = _mm_xor_si128(x1, _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i k = _mm_load_si128(reinterpret_cast<const __m128i*>(k1k2));
    buf += 64;
    size -= 64;
    // Each lane folds onto the block 64 bytes ahead, so the four stay independent until merged.
    // With 96 bytes, 32 remain here: this loop is skipped and the 16-byte loop runs twice.
    while (size >= 64) {
        __m128i x5 = _mm_clmulepi64_si128(x1, k, 0x00), x6 = _mm_clmulepi64_si128(x2, k, 0x00);
        __m128i x7 = _mm_clmulepi64_si128(x3, k, 0x00), x8 = _mm_clmulepi64_si128(x4, k, 0x00);
        x1 = _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x1, k, 0x11), x5), load(buf));
        x2 = _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x2, k, 0x11), x6), load(buf + 16));
        x3 = _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x3, k, 0x11), x7), load(buf + 32));
        x4 = _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x4, k, 0x11), x8), load(buf + 48));
        buf += 64;
        size -= 64;
    }
    // The step is now 16 bytes, which needs other constants. Lanes merge in input order, since
    // each fold moves the gathered bits past exactly one block.
    k = _mm_load_si128(reinterpret_cast<const __m128i*>(k3k4));
    x1 = fold(x1, x2, k);
    x1 = fold(x1, x3, k);
    x1 = fold(x1, x4, k);
    while (size >= 16) {
        x1 = fold(x1, load(buf), k);
        buf += 16;
        size -= 16;
    }
    // 128 bits to 64, then to 32 by Barrett reduction.
    __m128i x2b = _mm_clmulepi64_si128(x1, k, 0x10);
    const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), x2b);
    k = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(k5k0));
    x2b = _mm_srli_si128(x1, 4);
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), k, 0x00), x2b);
    k = _mm_load_si128(reinterpret_cast<const __m128i*>(poly));
    x2b = _mm_and_si128(x1, low32);
    x2b = _mm_clmulepi64_si128(x2b, k, 0x10);
    x2b = _mm_and_si128(x2b, low32);
    x2b = _mm_clmulepi64_si128(x2b, k, 0x00);
    x1 = _mm_xor_si128(x1, x2b);
    return static_cast<uint32_t>(_mm_extract_epi32(x1, 1));
}

bool canFold() {
    static const bool yes = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return yes;
}
#endif

}  // namespace

uint32_t zipCrc32(std::span<const uint8_t> bytes, uint32_t crc) {
    const uint8_t* data = bytes.data();
    size_t size = bytes.size();
#if defined(__x86_64__)
    if (size >= kFoldMinimum && canFold()) {
        // Rounds down to a multiple of 16, as foldCrc requires: 100 bytes give 96 to fold and 4
        // for zlib.
        const size_t whole = size & ~size_t{15};
        crc = ~foldCrc(data, whole, ~crc);
        data += whole;
        size -= whole;
    }
#endif
    return size ? zlibCrc(data, size, crc) : crc;
}

}  // namespace engine
