// The four keys of the build settings, and everything that the pack tool makes with them.
#pragma once

#include "tools/pack/PackDescription.h"

namespace vandrel::pack {

class BuildKeys {
public:
    explicit BuildKeys(const fs::path& settingsFile);

    const std::string& BundleKey() const { return caskel; }

    // The key profiles and the fingerprint block, by their names among the built-in resources.
    std::map<std::string, std::string> Resources(const PackDescription& description, std::string_view version) const;

    std::string EncryptConfig(const std::string& text, PackDescription::ConfigEncryption encryption) const;

private:
    std::string FingerprintBlock(const std::string& build) const;

    std::string caskel;
    std::string apiAes;
    std::string config;
    std::string buildWatermark;
};

} // namespace vandrel::pack
