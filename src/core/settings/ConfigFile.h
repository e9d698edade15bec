// Applies the packaged configuration file to GameSetting.
#pragma once

#include "core/json/JsonDocument.h"

namespace vandrel {

// What the boot brings from the ciphers and the key provider.
struct ConfigSecrets {
    // The plain value of an address that is present, which it also writes back into the document.
    std::function<std::string(JsonDocument& document, const std::string& key)> readAddress;
    std::function<std::string()> apiKey;
};

// Keeps the document as GameSettingData. Throws, naming the key, at the first value that is missing or unreadable.
void ApplyConfigFile(const Ref<JsonDocument>& document, const ConfigSecrets& secrets);

} // namespace vandrel
