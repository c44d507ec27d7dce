/*
 * Computes SHA-256 hex digests, and makes and checks salted password hashes. hashPassword draws a
 * salt, runs derive and packs scheme, count, salt and hash into one text. verifyPassword splits
 * that text, checks its fields and runs derive again with the stored count and salt, so texts made
 * with another iteration count still verify.
 */
#include "engine/crypto/hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <charconv>
#include <climits>
#include <optional>
#include <span>

#include "engine/crypto/base64.h"
#include "engine/crypto/random_bytes.h"

namespace engine::crypto {
namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;
// A stored text is data from disk; refuse counts that would stall the caller.
constexpr int kMaxIterations = 10'000'000;

// The caller chooses the output length, which lets verifyPassword match the length of the stored
// hash. nullopt when the password's length does not fit an int or OpenSSL reports failure.
std::optional<Bytes> derive(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                            std::size_t bytes) {
    if (password.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    Bytes out(bytes);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), static_cast<int>(bytes),
                          out.data()) != 1)
        return std::nullopt;
    return out;
}

// Splits "a$b$c$d" into exactly four fields.
bool splitStored(std::string_view stored, std::string_view (&fields)[4]) {
    // Three cuts leave the fourth field as the rest, and a further '$' in it refuses the text. The
    // fields are views into the stored text and must not outlive it.
    for (int i = 0; i < 3; ++i) {
        const auto cut = stored.find('$');
        if (cut == std::string_view::npos) return false;
        fields[i] = stored.substr(0, cut);
        stored.remove_prefix(cut + 1);
    }
    if (stored.find('$') != std::string_view::npos) return false;
    fields[3] = stored;
    return true;
}

}  // namespace

std::string sha256Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: 0xA5 becomes "a5".
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0x0F];
    }
    return out;
}

std::string hashPassword(std::string_view password, int iterations) {
    // The same limits as in verifyPassword, so a text made here is not refused there for its
    // count.
    if (iterations < 1 || iterations > kMaxIterations) return {};
    const Bytes salt = randomBytes(kSaltBytes);
    // randomBytes returns nothing on failure. Going on without a salt would give equal passwords
    // equal hashes.
    if (salt.size() != kSaltBytes) return {};
    const auto hash = derive(password, salt, iterations, kHashBytes);
    if (!hash) return {};
    return std::string(kScheme) + "$" + std::to_string(iterations) + "$" + base64Encode(salt) + "$" +
           base64Encode(*hash);
}

bool verifyPassword(std::string_view password, std::string_view stored) {
    std::string_view fields[4];
    if (!splitStored(stored, fields) || fields[0] != kScheme) return false;
    int iterations = 0;
    const auto [end, error] =
        std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), iterations);
    // The whole field must be the number: "1000x" stops before the end, and a count too large for
    // int sets error. "-5" parses but fails the lower limit.
    if (error != std::errc() || end != fields[1].data() + fields[1].size() || iterations < 1 ||
        iterations > kMaxIterations)
        return false;
    const auto salt = base64Decode(fields[2]);
    const auto expected = base64Decode(fields[3]);
    // Hash lengths from 16 to 64 bytes are accepted, not just kHashBytes. Without a lower limit an
    // empty hash would compare equal for every password.
    if (!salt || salt->empty() || !expected || expected->size() < 16 || expected->size() > 64) return false;
    const auto actual = derive(password, *salt, iterations, expected->size());
    return actual && CRYPTO_memcmp(actual->data(), expected->data(), expected->size()) == 0;
}

}  // namespace engine::crypto
