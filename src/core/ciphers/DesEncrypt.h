// DES-CBC for texts, as Base64. The key is eight ASCII characters and serves as the IV too.
#pragma once

#include <optional>
#include <string>

namespace vandrel {

class DesEncrypt {
public:
    static DesEncrypt& Instance();

    // Eight random lower-case letters, the same for the whole run.
    const std::string& DesKey();

    // Without a key the source comes back as it is.
    std::string Encode(std::string_view source, std::optional<std::string_view> sKey) const;
    std::string Decode(std::string_view source, std::optional<std::string_view> sKey) const;

private:
    void InitDesKey();

    std::string _desKey;
};

} // namespace vandrel
