/*
 * Fills a buffer from OpenSSL's RAND_bytes in pieces that fit its int length, and returns nothing
 * if one piece fails, so a partly filled buffer never gets out.
 */
#include "engine/crypto/random_bytes.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>

namespace engine::crypto {

Bytes randomBytes(std::size_t n) {
    Bytes out(n);
    constexpr std::size_t kChunk = static_cast<std::size_t>(INT_MAX);
    for (std::size_t at = 0; at < n; at += kChunk) {
        const std::size_t part = std::min(kChunk, n - at);
        if (RAND_bytes(out.data() + at, static_cast<int>(part)) != 1) return {};
    }
    return out;
}

}  // namespace engine::crypto
