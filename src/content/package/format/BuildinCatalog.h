// The list of the bundles that ship inside the application, and its binary form. Every fault in the bytes is thrown.
#pragma once

#include <string>
#include <vector>

namespace vandrel {

struct BuildinCatalog {
    static constexpr const char* kFileName = "BuildinCatalog.assetbundle";

    struct File {
        std::string BundleGUID;
        std::string BundleName;

        std::string FileName() const;
    };

    std::string PackageName;
    std::string PackageVersion;
    std::vector<File> Files;

    static BuildinCatalog Read(std::string_view bytes);
    std::string Write() const;

    static BuildinCatalog ReadBundle(std::string bundleBytes);
    std::string WriteBundle() const;
};

} // namespace vandrel
