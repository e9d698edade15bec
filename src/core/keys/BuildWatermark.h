// The enciphered fingerprint that says which build this is.
#pragma once

#include <optional>
#include <string>

namespace vandrel {

class BuildWatermark {
public:
    static constexpr size_t IvByteLength = 16;

    // Makes the class take its block from the built-in resources.
    static void Touch();

    // "" when the block does not decode. A key failure is thrown.
    static std::string GetFingerprint();

    // `enc` is the IV and the ciphertext, `pad` the key material.
    static std::string Decode(std::string_view enc, std::string_view pad);

private:
    static inline std::optional<std::string> _enc;
    static inline std::optional<std::string> _fp;
};

} // namespace vandrel
