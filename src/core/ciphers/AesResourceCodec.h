// AES for resources, under a key and an IV that both follow from the asset key.
#pragma once

#include "engine/crypto/Cipher.h"

namespace vandrel {

class AesResourceCodec {
public:
    static const std::string& KeyBytes();
    static std::string IvBytes();
    static Cipher CreateAes() { return Cipher::Aes256Cbc(KeyBytes(), IvBytes()); }

    // No bytes stay no bytes.
    static std::string Encrypt(std::string_view plainBytes);
    static std::string Decrypt(std::string_view cipherBytes);
};

} // namespace vandrel
