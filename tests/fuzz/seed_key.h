#pragma once

namespace fuzz {

// The chapter key the encrypted-bundle seeds are made with and the target decrypts with: a test
// value, not a secret of any build.
inline constexpr const char* kSeedKeyBase64 = "ZnV6ei1idW5kbGUta2V5IQ==";
// The build's bundle IV (a shared setting of the build, not a secret).
inline constexpr const char* kBundleIvBase64 = ORRERY_BUNDLE_IV_VALUE;

}  // namespace fuzz
