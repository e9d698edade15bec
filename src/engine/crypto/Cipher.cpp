/*
 * Encrypts and decrypts whole messages through OpenSSL's EVP interface. The named constructors
 * choose an algorithm, and the private one checks it and the key and IV lengths, so a Cipher that
 * exists has passed those checks. Both directions then share Run, which makes a new context for
 * each message and starts from the stored key and IV. Failures are thrown as Error.
 */
#include "engine/crypto/Cipher.h"

#include "engine/base/Error.h"
#include "engine/base/Immortal.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include <climits>

namespace vandrel {
namespace {

// DES is in the legacy provider, which gets a context of its own so that TLS never sees it.
struct LegacyCiphers {
    // Members are initialized in the order they are declared, and each needs the one before it.
    // Where the legacy provider is missing, desCbc is null and the Cipher constructor throws.
    OSSL_LIB_CTX* context = OSSL_LIB_CTX_new();
    OSSL_PROVIDER* provider = OSSL_PROVIDER_load(context, "legacy");
    EVP_CIPHER* desCbc = EVP_CIPHER_fetch(context, "DES-CBC", nullptr);
};

const unsigned char* Data(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

} // namespace

Cipher::Cipher(const EVP_CIPHER* algorithm, std::string_view key, std::string_view iv)
    : algorithm(algorithm), key(key), iv(iv)
{
    if (!algorithm)
        throw Error("this system's OpenSSL lacks the cipher");
    // OpenSSL gets bare pointers and reads as many bytes as the algorithm needs, so a short key
    // would be read past its end. AES-256 needs 32 bytes.
    if (const size_t length = EVP_CIPHER_get_key_length(algorithm); key.size() != length)
        throw Error("the key must be {} bytes long, not {}", length, key.size());
    // ECB has an IV length of 0, so the empty IV of Aes256Ecb passes.
    if (const size_t length = EVP_CIPHER_get_iv_length(algorithm); iv.size() != length)
        throw Error("the IV must be {} bytes long, not {}", length, iv.size());
}

Cipher Cipher::Aes256Cbc(std::string_view key, std::string_view iv)
{
    return {EVP_aes_256_cbc(), key, iv};
}

Cipher Cipher::Aes256Ecb(std::string_view key)
{
    return {EVP_aes_256_ecb(), key, {}};
}

Cipher Cipher::DesCbc(std::string_view key, std::string_view iv)
{
    return {Immortal<LegacyCiphers>().desCbc, key, iv};
}

std::string Cipher::Encrypt(std::string_view plain) const
{
    return Run(plain, true);
}

std::string Cipher::Decrypt(std::string_view encrypted) const
{
    return Run(encrypted, false);
}

std::string Cipher::Run(std::string_view input, bool encrypt) const
{
    // OpenSSL counts in int; the margin keeps the padded output within it too.
    if (input.size() > INT_MAX - EVP_MAX_BLOCK_LENGTH)
        throw Error("{} bytes are too many for one message", input.size());

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds up to one block. 16 bytes encrypted with AES give a body of 16 and a tail of
    // 16; decrypting those 32 gives 16 and 0.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* const out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    // Stops at the first call that fails. The final call writes behind the body, so it has to
    // follow the update.
    if (!context || !EVP_CipherInit_ex(context.get(), algorithm, nullptr, Data(key), Data(iv), encrypt) ||
        !EVP_CipherUpdate(context.get(), out, &body, Data(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + body, &tail)) {
        // OpenSSL's error queue belongs to the thread; entries left in it could be taken for the
        // failure of a later, unrelated call.
        ERR_clear_error();
        throw Error(encrypt ? "encryption failed" : "decryption failed: wrong key or damaged data");
    }
    // Cuts off the spare room, which would otherwise remain as zeros behind the message.
    output.resize(body + tail);
    return output;
}

std::string SecureRandomBytes(size_t count)
{
    std::string bytes(count, '\0');
    // Throws on failure, so that the zeros the string was filled with are never returned as
    // random.
    if (RAND_bytes_ex(nullptr, reinterpret_cast<unsigned char*>(bytes.data()), count, 0) != 1)
        throw Error("the system gives no random bytes");
    return bytes;
}

// The string keeps its length, now all zeros. Copies made of it earlier are not touched.
void WipeBytes(std::string& bytes)
{
    OPENSSL_cleanse(bytes.data(), bytes.size());
}

} // namespace vandrel
