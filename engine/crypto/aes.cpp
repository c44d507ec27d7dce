/*
 * Encrypts and decrypts byte buffers with AES in ECB or CBC mode through OpenSSL's EVP calls. The
 * public functions pick mode and direction and hand the work to run, which fills a new buffer, or
 * to decryptInPlace, which overwrites the caller's. Both check sizes first, then go through init,
 * update in pieces and final, with a context made for that one call, so nothing is kept between
 * calls.
 */
#include "engine/crypto/aes.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace engine::crypto {
namespace {

enum class Mode { Ecb, Cbc };

// EVP takes int lengths; feed large inputs in pieces.
constexpr std::size_t kUpdateChunk = std::size_t{1} << 30;

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// Null means a key length AES does not take. Callers must test for it before init, since EVP gets
// the key as a bare pointer and reads as many bytes as the cipher needs. The sizes here must match
// isAesKeyLength.
const EVP_CIPHER* cipherFor(Mode mode, std::size_t keyBytes) {
    switch (keyBytes) {
        case 16:
            return mode == Mode::Ecb ? EVP_aes_128_ecb() : EVP_aes_128_cbc();
        case 24:
            return mode == Mode::Ecb ? EVP_aes_192_ecb() : EVP_aes_192_cbc();
        case 32:
            return mode == Mode::Ecb ? EVP_aes_256_ecb() : EVP_aes_256_cbc();
        default:
            return nullptr;
    }
}

std::optional<Bytes> run(Mode mode, bool encrypt, std::span<const std::uint8_t> key,
                         std::span<const std::uint8_t> iv, std::span<const std::uint8_t> input) {
    const EVP_CIPHER* cipher = cipherFor(mode, key.size());
    if (!cipher) return std::nullopt;
    // EVP reads a whole block through the IV pointer without knowing the span's length. ECB uses
    // no IV, so it skips this check.
    if (mode == Mode::Cbc && iv.size() != kAesBlockBytes) return std::nullopt;
    if (!encrypt && input.size() % kAesBlockBytes != 0) return std::nullopt;
    // PKCS7 has nothing to strip from no blocks; EVP would call that a bad final block.
    if (!encrypt && input.empty()) return Bytes{};

    std::unique_ptr<EVP_CIPHER_CTX, ContextFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    const unsigned char* ivData = mode == Mode::Cbc ? iv.data() : nullptr;
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), ivData, encrypt ? 1 : 0) != 1)
        return std::nullopt;

    // Padding adds 1 to 16 bytes, so one spare block is enough. Encrypting 20 bytes takes a buffer
    // of 36: update writes 16, final writes the padded last 16, and the result is cut to 32.
    Bytes out(input.size() + kAesBlockBytes);
    std::size_t produced = 0;
    for (std::size_t at = 0; at < input.size(); at += kUpdateChunk) {
        const std::size_t n = std::min(kUpdateChunk, input.size() - at);
        int written = 0;
        if (EVP_CipherUpdate(ctx.get(), out.data() + produced, &written, input.data() + at,
                             static_cast<int>(n)) != 1)
            return std::nullopt;
        produced += static_cast<std::size_t>(written);
    }
    int written = 0;
    // When decrypting, bad padding is found here, after update has already written the earlier
    // blocks; they are dropped with the buffer.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + produced, &written) != 1) return std::nullopt;
    out.resize(produced + static_cast<std::size_t>(written));
    return out;
}

// A false result can come after part of data was overwritten, so the caller must not go on using
// its contents.
bool decryptInPlace(Mode mode, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                    Bytes& data) {
    const EVP_CIPHER* cipher = cipherFor(mode, key.size());
    if (!cipher) return false;
    if (mode == Mode::Cbc && iv.size() != kAesBlockBytes) return false;
    if (data.size() % kAesBlockBytes != 0) return false;
    if (data.empty()) return true;
    std::unique_ptr<EVP_CIPHER_CTX, ContextFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return false;
    const unsigned char* ivData = mode == Mode::Cbc ? iv.data() : nullptr;
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), ivData, 0) != 1) return false;
    // EVP decrypts in place when input and output are the same bytes; it holds the last block
    // back for the padding, so the output never runs ahead of the input.
    std::size_t produced = 0;
    // With more than one piece, writing trails reading by a block: the first 2^30 bytes read give
    // 2^30 - 16 written, so the second piece writes from 16 bytes before where it reads.
    for (std::size_t at = 0; at < data.size(); at += kUpdateChunk) {
        const std::size_t n = std::min(kUpdateChunk, data.size() - at);
        int written = 0;
        if (EVP_CipherUpdate(ctx.get(), data.data() + produced, &written, data.data() + at,
                             static_cast<int>(n)) != 1)
            return false;
        produced += static_cast<std::size_t>(written);
    }
    int written = 0;
    if (EVP_CipherFinal_ex(ctx.get(), data.data() + produced, &written) != 1) return false;
    // This only ever shrinks data: 32 bytes whose padding is 5 long give 16 from update and 11
    // from final, leaving 27.
    data.resize(produced + static_cast<std::size_t>(written));
    return true;
}

}  // namespace

bool isAesKeyLength(std::size_t bytes) {
    return bytes == 16 || bytes == 24 || bytes == 32;
}

Bytes aesEcbEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> plain) {
    return run(Mode::Ecb, true, key, {}, plain).value_or(Bytes{});
}

Bytes aesEcbDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> cipher) {
    return aesEcbDecryptChecked(key, cipher).value_or(Bytes{});
}

std::optional<Bytes> aesEcbDecryptChecked(std::span<const std::uint8_t> key,
                                          std::span<const std::uint8_t> cipher) {
    return run(Mode::Ecb, false, key, {}, cipher);
}

Bytes aesCbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                    std::span<const std::uint8_t> plain) {
    return run(Mode::Cbc, true, key, iv, plain).value_or(Bytes{});
}

Bytes aesCbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                    std::span<const std::uint8_t> cipher) {
    return aesCbcDecryptChecked(key, iv, cipher).value_or(Bytes{});
}

std::optional<Bytes> aesCbcDecryptChecked(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                          std::span<const std::uint8_t> cipher) {
    return run(Mode::Cbc, false, key, iv, cipher);
}

// Clearing on failure keeps half-decrypted bytes from reaching the caller; it also empties data
// when a size check refused it untouched.
bool aesCbcDecryptInPlace(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv, Bytes& data) {
    if (decryptInPlace(Mode::Cbc, key, iv, data)) return true;
    data.clear();
    return false;
}

}  // namespace engine::crypto
