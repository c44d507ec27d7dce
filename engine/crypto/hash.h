#pragma once

#include <string>
#include <string_view>

namespace engine::crypto {

// Lower-case hex of the SHA-256 of the text's bytes.
std::string sha256Hex(std::string_view text);

// Stored form: "pbkdf2-sha256$<iterations>$<salt Base64>$<hash Base64>" (PBKDF2-HMAC-SHA256,
// 16-byte random salt, 32-byte hash). Empty if the random source or the derivation fails.
constexpr int kPasswordIterations = 100000;
std::string hashPassword(std::string_view password, int iterations = kPasswordIterations);

// False for a wrong password and for any stored text not of the form above; the hashes are compared
// in constant time.
bool verifyPassword(std::string_view password, std::string_view stored);

}  // namespace engine::crypto
