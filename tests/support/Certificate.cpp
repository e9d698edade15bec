/*
 * Makes a fresh P-256 key and a certificate for one IP address, signs it with that same key and
 * writes both to a single PEM file, which an HTTPS server can load as certificate and as key.
 */
#include "support/Certificate.h"

#include <fmt/core.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>

namespace vandrel::test {

Certificate::Certificate(const char* address)
{
    constexpr long kDay = 24 * 60 * 60;
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> owner(X509_new(), X509_free);
    X509* const certificate = owner.get();

    X509_NAME* const name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(address), -1, -1, 0);
    // Issuer and subject being equal is what makes it self-signed.
    X509_set_issuer_name(certificate, name);
    X509_set_version(certificate, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kDay);
    X509_set_pubkey(certificate, key.get());
    // Clients match an IP address against this extension, not against the common name.
    X509_EXTENSION* const names =
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, fmt::format("IP:{}", address).c_str());
    X509_add_ext(certificate, names, -1);
    // The certificate took a copy, so this one is still ours to free.
    X509_EXTENSION_free(names);
    // The signature covers the fields above, so it comes last.
    X509_sign(certificate, key.get(), EVP_sha256());

    const std::unique_ptr<BIO, void (*)(BIO*)> file(BIO_new_file(File().c_str(), "w"), BIO_free_all);
    PEM_write_bio_X509(file.get(), certificate);
    PEM_write_bio_PrivateKey(file.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
}

} // namespace vandrel::test
