// The two encrypted forms of the packaged configuration: single values marked "enc:", whole texts marked "cfg:".
#pragma once

#include <string>
#include <string_view>

namespace vandrel {

class ConfigCrypto {
public:
    static constexpr std::string_view ValuePrefix = "enc:";
    static constexpr std::string_view ConfigPrefix = "cfg:";
    static constexpr std::string_view DefaultConfigKey = "config/config.json";

    // Drops byte-order marks, zero-width spaces, blanks, tabs and line ends from both ends.
    static std::string_view NormalizeText(std::string_view value);
    static bool IsEncryptedValue(std::string_view value);
    static bool IsEncryptedConfig(std::string_view value);

    // An unmarked text comes back normalised. Failures are thrown. `key` plays no part.
    static std::string DecryptValue(std::string_view value);
    static std::string DecryptConfigText(std::string_view value, std::string_view key = DefaultConfigKey);

    // An empty or a marked text comes back as it is.
    static std::string EncryptValue(std::string_view value);
    static std::string EncryptConfigText(std::string_view value, std::string_view key = DefaultConfigKey);

    static std::string GetConfigAesKey();

    // An address as it may be logged.
    static std::string RedactUrl(std::string value) { return value; }
};

} // namespace vandrel
