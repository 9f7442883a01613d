/*
 * Makes a throwaway certificate authority and a server certificate signed by it, and writes them
 * as PEM files. The authority comes first, because its key signs the server certificate and its
 * name and key identifier go into it. Any step that is checked throws on failure, while smart
 * pointers free the keys and certificates. The authority's private key is never written, so
 * nothing more can be signed once the constructor returns.
 */
#include "TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace fry::testing {
namespace {

struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
    void operator()(X509* c) const { X509_free(c); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

void Check(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(std::string("test certificate: ") + what);
    }
}

Key MakeKey() {
    // The curve's name goes as a plain char* (OpenSSL's EVP_EC_gen would cast the const away).
    std::string curve = "P-256";
    Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", curve.data()));
    Check(key != nullptr, "key generation");
    return key;
}

void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // Gives the extension code both certificates: "hash" is computed from the subject's public key
    // and "keyid" is copied from the issuer. The key must therefore be set before extensions are
    // added.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    Check(ext != nullptr, "extension");
    X509_add_ext(cert, ext, -1);
    // X509_add_ext stores a copy, so this one still has to be freed.
    X509_EXTENSION_free(ext);
}

Cert MakeCert(EVP_PKEY* key, const std::string& commonName, X509* issuer, EVP_PKEY* issuerKey, long serial) {
    Cert cert(X509_new());
    Check(cert != nullptr, "certificate");
    // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Valid from an hour ago, which tolerates small clock differences, until seven days from now.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7L * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    // Without an issuer the certificate names itself as issuer, which makes it the self-signed
    // root.
    X509* signer = issuer != nullptr ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    if (issuer == nullptr) {
        AddExtension(cert.get(), cert.get(), NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert.get(), cert.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
        AddExtension(cert.get(), cert.get(), NID_subject_key_identifier, "hash");
    } else {
        AddExtension(cert.get(), issuer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(cert.get(), issuer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
        AddExtension(cert.get(), issuer, NID_ext_key_usage, "serverAuth");
        // Clients match the address they connect to against these names, so both the IP form and
        // localhost are listed.
        AddExtension(cert.get(), issuer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        AddExtension(cert.get(), issuer, NID_authority_key_identifier, "keyid:always");
    }
    // Signing comes last because the signature covers all the fields and extensions set above.
    Check(X509_sign(cert.get(), issuerKey, EVP_sha256()) > 0, "signing");
    return cert;
}

void WriteCert(const std::string& path, X509* cert) {
    FILE* f = std::fopen(path.c_str(), "wb");
    Check(f != nullptr, "open certificate file");
    const bool ok = PEM_write_X509(f, cert) == 1;
    // Closed before the result is checked, so that a throw does not leak the open file.
    std::fclose(f);
    Check(ok, "write certificate");
}

void WriteKey(const std::string& path, EVP_PKEY* key) {
    FILE* f = std::fopen(path.c_str(), "wb");
    Check(f != nullptr, "open key file");
    // No cipher and no passphrase are given, so the key is stored unencrypted and a server can
    // load it without a prompt.
    const bool ok = PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    std::fclose(f);
    Check(ok, "write key");
}

}  // namespace

TestCertificates::TestCertificates(const std::string& folder, const std::string& name)
    : caFile(folder + "/" + name + "-ca.pem"),
      certFile(folder + "/" + name + "-server.pem"),
      keyFile(folder + "/" + name + "-server.key") {
    Key caKey = MakeKey();
    Cert ca = MakeCert(caKey.get(), "FryShop test CA " + name, nullptr, caKey.get(), 1);
    Key serverKey = MakeKey();
    Cert server = MakeCert(serverKey.get(), "127.0.0.1", ca.get(), caKey.get(), 2);
    WriteCert(caFile, ca.get());
    WriteCert(certFile, server.get());
    WriteKey(keyFile, serverKey.get());
}

}  // namespace fry::testing
