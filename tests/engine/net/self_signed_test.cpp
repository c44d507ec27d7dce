/*
 * A certificate and key are written by makeSelfSignedCertificate into a temporary folder, then
 * read back as PEM files through OpenSSL and checked for names, signature, trust and file mode.
 * Separate cases cover a key path that already holds a file readable by others, and a path that
 * cannot be written. The read helpers hand over owned OpenSSL objects, so the tests free them.
 */
#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>

#include "engine/net/self_signed.h"
#include "engine/testing/harness.h"
#include "test_servers.h"

namespace {

X509* readCert(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return nullptr;
    X509* cert = PEM_read_X509(f, nullptr, nullptr, nullptr);
    std::fclose(f);
    return cert;
}

EVP_PKEY* readKey(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return nullptr;
    EVP_PKEY* key = PEM_read_PrivateKey(f, nullptr, nullptr, nullptr);
    std::fclose(f);
    return key;
}

// The struct starts zeroed, so a failed stat gives mode 0, which cannot pass for 0600. The mask
// drops the file type bits: 0100600 becomes 0600.
unsigned modeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 0777;
}

TEST(SelfSignedCertificate, IsItsOwnAnchorForTheLoopbackNames) {
    nettest::TempDir dir;
    std::string cert = dir.path("tls/cert.pem"), key = dir.path("tls/key.pem");
    ASSERT_TRUE(engine::net::makeSelfSignedCertificate(cert, key, "orrery.test"));

    X509* x = readCert(cert);
    EVP_PKEY* k = readKey(key);
    ASSERT_NE(x, nullptr);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(X509_check_private_key(x, k), 1);
    EXPECT_EQ(X509_verify(x, k), 1);  // signed by its own key
    // OpenSSL returns 1 only when basicConstraints marks a CA; other nonzero results rest on
    // weaker signs, hence the exact comparison.
    EXPECT_EQ(X509_check_ca(x), 1);
    EXPECT_EQ(X509_check_ip_asc(x, "127.0.0.1", 0), 1);
    EXPECT_EQ(X509_check_host(x, "localhost", 0, 0, nullptr), 1);
    EXPECT_EQ(X509_check_host(x, "orrery.test", 0, 0, nullptr), 1);
    EXPECT_NE(X509_check_host(x, "example.com", 0, 0, nullptr), 1);
    EXPECT_NE(X509_check_ip_asc(x, "10.0.0.1", 0), 1);
    EXPECT_EQ(X509_check_purpose(x, X509_PURPOSE_SSL_SERVER, 0), 1);

    // It verifies as a chain of one when trusted directly.
    X509_STORE* store = X509_STORE_new();
    // The store takes its own reference, so x still needs its own X509_free below.
    X509_STORE_add_cert(store, x);
    X509_STORE_CTX* ctx = X509_STORE_CTX_new();
    X509_STORE_CTX_init(ctx, store, x, nullptr);
    EXPECT_EQ(X509_verify_cert(ctx), 1) << X509_verify_cert_error_string(X509_STORE_CTX_get_error(ctx));
    X509_STORE_CTX_free(ctx);
    X509_STORE_free(store);
    X509_free(x);
    EVP_PKEY_free(k);

    EXPECT_EQ(modeOf(key), 0600u);
}

TEST(SelfSignedCertificate, RewritesAnOpenKeyFileAsPrivate) {
    nettest::TempDir dir;
    std::string key = dir.path("key.pem");
    { std::ofstream(key) << "old"; }
    ::chmod(key.c_str(), 0644);
    // The key file already exists with mode 0644, and a creation mode applies only to new files,
    // so the mode must be tightened explicitly.
    ASSERT_TRUE(engine::net::makeSelfSignedCertificate(dir.path("cert.pem"), key, "127.0.0.1"));
    EXPECT_EQ(modeOf(key), 0600u);
    EVP_PKEY* k = readKey(key);
    EXPECT_NE(k, nullptr);
    EVP_PKEY_free(k);
}

TEST(SelfSignedCertificate, AnUnwritablePlaceFailsWithAnErrorLine) {
    engine::testing::Harness h;
    nettest::TempDir dir;
    std::string blocker = dir.path("file");
    { std::ofstream(blocker) << "x"; }
    // A folder cannot be made under a plain file.
    EXPECT_FALSE(engine::net::makeSelfSignedCertificate(blocker + "/c.pem", blocker + "/k.pem", "127.0.0.1"));
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "cannot write"));
}

}  // namespace
