// What a content folder's pack.json says; docs/content.md explains it.
#pragma once

#include "engine/base/Files.h"

#include <map>
#include <vector>

namespace vandrel::pack {

// How a bundle reaches the player.
struct Delivery {
    std::vector<std::string> tags;
    bool encrypted = false;
    bool builtIn = false;

    bool operator==(const Delivery&) const = default;
};

struct BundleRule : Delivery {
    enum class Split { none, folder, file };

    std::string folder; // below Assets/ArtResources; empty for all of it
    std::string name;   // by default the folder's
    Split split = Split::none;
};

struct ScriptRule : Delivery {
    std::string version = "1";
};

struct PackDescription {
    enum class ConfigEncryption { none, addresses, whole };

    std::string package = "F3_Lpn";
    std::string version;
    std::string note;
    std::string manifestPrefix;
    ConfigEncryption encryptConfig = ConfigEncryption::none;
    std::vector<BundleRule> bundles;
    std::map<std::string, ScriptRule> scripts;

    static PackDescription Load(const fs::path& file);
};

} // namespace vandrel::pack
