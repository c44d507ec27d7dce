/*
 * Converts between bytes and padded Base64 with OpenSSL's block functions. Encoding walks the
 * input in chunks and joins the results. Decoding checks length, padding and alphabet before it
 * calls EVP_DecodeBlock, which by itself tolerates surrounding white space and does not report the
 * padding.
 */
#include "engine/crypto/base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>

namespace engine::crypto {
namespace {

// EVP's block functions take int lengths; a multiple of 3 keeps chunk outputs joinable.
constexpr std::size_t kEncodeChunk = 3u << 28;

bool isAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string base64Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::string block;
    for (std::size_t at = 0; at < bytes.size(); at += kEncodeChunk) {
        // A full chunk of 3 << 28 bytes encodes to 1 << 30 characters, so both counts fit an int.
        const std::size_t n = std::min(kEncodeChunk, bytes.size() - at);
        // The extra byte holds the NUL that EVP_EncodeBlock writes but does not count: 5 bytes
        // need (5 + 2) / 3 * 4 = 8 characters plus 1.
        block.resize((n + 2) / 3 * 4 + 1);
        const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(block.data()), bytes.data() + at,
                                            static_cast<int>(n));
        out.append(block.data(), static_cast<std::size_t>(written));
    }
    return out;
}

std::string base64Encode(std::string_view bytes) {
    return base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<Bytes> base64Decode(std::string_view text) {
    if (text.size() % 4 != 0 || text.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    std::size_t padding = 0;
    // A non-empty text has at least 4 characters here, so size() - 2 is in range. "TQ==" has
    // padding 2 and body "TQ"; a '=' left in the body fails the alphabet test.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    const std::string_view body = text.substr(0, text.size() - padding);
    if (!std::all_of(body.begin(), body.end(), isAlphabet)) return std::nullopt;
    if (text.empty()) return Bytes{};

    // Sized for whole groups: "TQ==" decodes to 3 bytes, of which the resize below keeps 1.
    Bytes out(text.size() / 4 * 3);
    const int written = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (written < 0) return std::nullopt;
    // EVP_DecodeBlock counts the '=' places as zero bytes.
    out.resize(static_cast<std::size_t>(written) - padding);
    return out;
}

}  // namespace engine::crypto
