// Finds script files, either loose in folders or in bundles. The module "ui.shop" is the file "ui/shop.lua".
#pragma once

#include "engine/base/Files.h"
#include "engine/reflect/Object.h"

namespace vandrel {

class ScriptLoader {
public:
    struct File {
        std::string path;
        std::string source;
    };

    // In bundle mode the folders are not looked at, so no loose file can stand in for a checked one.
    void SetBundleMode(bool usesBundles) { isBundleMode = usesBundles; }

    // Folders and bundles are searched in the order of adding.
    void AddFolder(fs::path folder) { folders.push_back(std::move(folder)); }

    // `bundle` must be an AssetSource. It takes the place of an earlier one of the same tag.
    void AddBundle(const std::string& tag, const Ref<Object>& bundle);

    // By module name, or by file name with its ".lua".
    std::optional<File> Find(std::string_view name) const;

    // For the message that a script is missing.
    std::string DescribeSearch(std::string_view name) const;

private:
    struct Bundle {
        std::string tag;
        Ref<Object> source;
    };

    std::vector<fs::path> folders;
    std::vector<Bundle> bundles;
    bool isBundleMode = false;
};

} // namespace vandrel
