// A block cipher with its key, ready to use on whole messages. Padding is PKCS7.
#pragma once

#include <string>
#include <string_view>

struct evp_cipher_st;

namespace vandrel {

class Cipher {
public:
    // Each throws when the key or the IV has the wrong length.
    static Cipher Aes256Cbc(std::string_view key, std::string_view iv);
    static Cipher Aes256Ecb(std::string_view key);
    static Cipher DesCbc(std::string_view key, std::string_view iv);

    std::string Encrypt(std::string_view plain) const;

    // Throws when the padding comes out wrong, as it mostly does for a wrong key or damaged data.
    std::string Decrypt(std::string_view encrypted) const;

private:
    Cipher(const evp_cipher_st* algorithm, std::string_view key, std::string_view iv);

    std::string Run(std::string_view input, bool encrypt) const;

    const evp_cipher_st* algorithm;
    std::string key;
    std::string iv;
};

// From the system's cryptographic generator: for keys, IVs and nonces.
std::string SecureRandomBytes(size_t count);

// Overwrites a secret with zeros, in a way that the compiler may not leave out.
void WipeBytes(std::string& bytes);

} // namespace vandrel
