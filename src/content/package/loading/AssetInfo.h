// What a load asks for: an asset of the manifest, or a whole bundle posing as one.
#pragma once

#include "content/package/format/PackageManifest.h"
#include "engine/reflect/Object.h"

namespace vandrel {

struct AssetInfo {
    static void Describe(TypeBuilder<AssetInfo>& type);

    // Both give an info with an Error for a name that the manifest does not hold.
    static AssetInfo OfLocation(const PackageManifest& manifest, const std::string& location, const Type* type);
    static AssetInfo OfBundle(const PackageManifest& manifest, const std::string& bundleName);

    std::string PackageName;
    PackageAsset Asset;
    const Type* AssetType = nullptr;
    std::string Error;

    bool IsInvalid() const { return !Error.empty(); }
    const std::string& AssetPath() const { return Asset.AssetPath; }
    std::string Address() const { return ""; } // the manifest carries no addresses
    std::string TypeName() const { return AssetType ? AssetType->name : "null"; }
    std::string GUID() const;
};

} // namespace vandrel
