/*
 * Encrypts short values with AES-256-GCM and decrypts them again, checking that they were not
 * altered. A sealed value is one buffer holding the nonce, the cipher text and the tag in that
 * order, and aesGcmOpen splits it by those fixed sizes. Each seal draws a new random nonce, so
 * sealing the same text twice gives different bytes.
 */
#include "engine/crypto/aes_gcm.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "engine/crypto/random_bytes.h"

namespace engine::crypto {
namespace {

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

// Credentials are short; one EVP call per value is enough.
constexpr std::size_t kMaxPlain = static_cast<std::size_t>(INT_MAX) - 64;

}  // namespace

Bytes aesGcmSeal(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> plain) {
    if (key32.size() != kGcmKeyBytes || plain.size() > kMaxPlain) return {};
    Bytes out = randomBytes(kGcmNonceBytes);
    // Sealing must not go on without a full nonce. An empty result always means failure, as even
    // an empty plain text seals to nonce plus tag.
    if (out.size() != kGcmNonceBytes) return {};

    Context ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key32.data(), out.data()) != 1)
        return {};
    // Init has already copied the nonce into the context, so this may move the buffer; resizing
    // keeps the nonce at its front.
    out.resize(kGcmNonceBytes + plain.size() + kGcmTagBytes);
    int written = 0;
    if (EVP_EncryptUpdate(ctx.get(), out.data() + kGcmNonceBytes, &written, plain.data(),
                          static_cast<int>(plain.size())) != 1)
        return {};
    int last = 0;
    if (EVP_EncryptFinal_ex(ctx.get(), out.data() + kGcmNonceBytes + written, &last) != 1) return {};
    std::uint8_t* tag = out.data() + kGcmNonceBytes + plain.size();
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kGcmTagBytes), tag) != 1)
        return {};
    return out;
}

std::optional<Bytes> aesGcmOpen(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> sealed) {
    if (key32.size() != kGcmKeyBytes || sealed.size() < kGcmNonceBytes + kGcmTagBytes) return std::nullopt;
    // The length check above keeps this subtraction from wrapping; zero is valid and stands for an
    // empty plain text.
    const std::size_t cipherBytes = sealed.size() - kGcmNonceBytes - kGcmTagBytes;
    if (cipherBytes > kMaxPlain) return std::nullopt;
    const auto cipher = sealed.subspan(kGcmNonceBytes, cipherBytes);
    // The API wants a writable tag buffer.
    Bytes tag(sealed.end() - static_cast<std::ptrdiff_t>(kGcmTagBytes), sealed.end());

    Context ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key32.data(), sealed.data()) != 1)
        return std::nullopt;
    Bytes plain(cipherBytes + kGcmTagBytes);
    int written = 0;
    if (EVP_DecryptUpdate(ctx.get(), plain.data(), &written, cipher.data(),
                          static_cast<int>(cipher.size())) != 1)
        return std::nullopt;
    // The expected tag must be set before final, which compares it with the computed one.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kGcmTagBytes), tag.data()) != 1)
        return std::nullopt;
    int last = 0;
    // What update wrote is unverified until this succeeds, so a mismatch returns none of it.
    if (EVP_DecryptFinal_ex(ctx.get(), plain.data() + written, &last) != 1) return std::nullopt;
    plain.resize(static_cast<std::size_t>(written + last));
    return plain;
}

}  // namespace engine::crypto
