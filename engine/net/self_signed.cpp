/*
 * Makes an EC key and a certificate signed with that same key, then writes both as PEM files. The
 * certificate is assembled in memory first: serial, validity, names, public key, extensions, and
 * last the signature over them. Nothing on disk is touched until signing has succeeded. OpenSSL
 * objects and open files sit in owning pointers, so an early return releases them, and failures in
 * building or writing go through one helper that logs and returns false.
 */
#include "engine/net/self_signed.h"

#include <fcntl.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/log/log.h"

namespace engine::net {

namespace {

// One deleter for all the handle types; overload resolution picks the matching release function
// from the pointer type.
struct Free {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
    void operator()(X509* p) const { X509_free(p); }
    void operator()(X509_EXTENSION* p) const { X509_EXTENSION_free(p); }
    void operator()(BIGNUM* p) const { BN_free(p); }
    void operator()(std::FILE* p) const { std::fclose(p); }
};
template <class T>
using Owned = std::unique_ptr<T, Free>;

bool fail(const std::string& what) {
    // Takes the oldest queued OpenSSL error and drops the rest, so they cannot be blamed for a
    // later failure. With an empty queue only `what` is logged.
    unsigned long code = ERR_get_error();
    char detail[256] = {};
    if (code) ERR_error_string_n(code, detail, sizeof detail);
    ERR_clear_error();
    log::error("self-signed certificate: " + what + (code ? std::string(": ") + detail : std::string()));
    return false;
}

bool isIpAddress(const std::string& host) {
    ASN1_OCTET_STRING* ip = a2i_IPADDRESS(host.c_str());
    // A host name fails to parse and leaves an error queued; without this, a later fail() would
    // report it.
    ERR_clear_error();
    if (!ip) return false;
    ASN1_OCTET_STRING_free(ip);
    return true;
}

bool addExtension(X509* cert, int nid, const std::string& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is both issuer and subject here. The "hash" key identifier is computed from
    // the subject's public key, so the key must be attached before extensions are added.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    Owned<X509_EXTENSION> ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str()));
    // X509_add_ext stores a duplicate, so `ext` is still ours to free; -1 appends at the end.
    return ext && X509_add_ext(cert, ext.get(), -1) == 1;
}

void makeParent(const std::string& path) {
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    // The error code is ignored on purpose: if the directory is missing, opening the file fails
    // and is reported there.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
}

// Open for writing with the given mode, also when the file already existed with a wider one.
Owned<std::FILE> openPrivate(const std::string& path, mode_t mode) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return nullptr;
    // The mode given to open() counts only for a new file and is narrowed by the umask; this sets
    // it exactly in both cases, before any content is written.
    if (::fchmod(fd, mode) != 0) {
        ::close(fd);
        return nullptr;
    }
    // From here the stream owns the descriptor, and closing the stream closes both.
    std::FILE* f = ::fdopen(fd, "w");
    if (!f) ::close(fd);
    return Owned<std::FILE>(f);
}

}  // namespace

bool makeSelfSignedCertificate(const std::string& certPath, const std::string& keyPath,
                               const std::string& host) {
    Owned<EVP_PKEY> key(EVP_EC_gen("P-256"));
    if (!key) return fail("cannot make the key");

    Owned<X509> cert(X509_new());
    if (!cert) return fail("cannot make the certificate");
    X509_set_version(cert.get(), 2);  // v3, needed for the extensions

    // A random serial: a client that saw an earlier certificate of ours must not confuse the two.
    Owned<BIGNUM> serial(BN_new());
    // 120 bits make at most 15 bytes, within the 20 that X.509 allows for a serial.
    if (!serial || !BN_rand(serial.get(), 120, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) ||
        !BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert.get())))
        return fail("cannot make the serial number");

    // Starting an hour back lets a client whose clock runs slightly behind accept the certificate
    // at once.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600L);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 10L * 365 * 24 * 3600);
    X509_NAME* name = X509_get_subject_name(cert.get());
    std::string commonName = host.empty() ? "localhost" : host;
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Orrery"), -1,
                               -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    // Copies the subject as it stands, so both entries must be added before this for issuer and
    // subject to match.
    X509_set_issuer_name(cert.get(), name);
    if (X509_set_pubkey(cert.get(), key.get()) != 1) return fail("cannot attach the key");

    std::string names = "IP:127.0.0.1,DNS:localhost";
    if (!host.empty() && host != "127.0.0.1" && host != "localhost")
        names += (isIpAddress(host) ? ",IP:" : ",DNS:") + host;
    if (!addExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE") ||
        !addExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign") ||
        !addExtension(cert.get(), NID_ext_key_usage, "serverAuth") ||
        !addExtension(cert.get(), NID_subject_key_identifier, "hash") ||
        !addExtension(cert.get(), NID_subject_alt_name, names))
        return fail("cannot add the extensions");
    // The signature covers all the fields above, so changes to them belong before this call.
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) return fail("cannot sign");

    makeParent(keyPath);
    makeParent(certPath);
    {
        auto file = openPrivate(keyPath, 0600);
        if (!file) return fail("cannot write " + keyPath);
        // Flushed explicitly because the deleter discards fclose's result, and a full disk would
        // otherwise go unnoticed.
        if (PEM_write_PrivateKey(file.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1 ||
            std::fflush(file.get()) != 0)
            return fail("cannot write " + keyPath);
    }
    {
        auto file = openPrivate(certPath, 0644);
        if (!file) return fail("cannot write " + certPath);
        if (PEM_write_X509(file.get(), cert.get()) != 1 || std::fflush(file.get()) != 0)
            return fail("cannot write " + certPath);
    }
    return true;
}

}  // namespace engine::net
