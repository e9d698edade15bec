/*
 * Builds the description of a load from a manifest and a name, which may be an asset's location or
 * a bundle's name. A failed look-up does not throw: it leaves a text in Error, which makes the
 * info invalid, and the loading code checks that before it starts anything. GUID turns a finished
 * info into the text by which equal loads are recognised.
 */
#include "content/package/loading/AssetInfo.h"

#include "engine/bundles/AssetBundle.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void AssetInfo::Describe(TypeBuilder<AssetInfo>& type)
{
    type.ForScripts()
        .ReadOnlyField("PackageName", &AssetInfo::PackageName)
        .ReadOnlyField("AssetType", &AssetInfo::AssetType)
        .ReadOnlyField("Error", &AssetInfo::Error)
        .Property("IsInvalid", &AssetInfo::IsInvalid)
        .Property("AssetPath", &AssetInfo::AssetPath)
        .Property("Address", &AssetInfo::Address);
}

AssetInfo AssetInfo::OfLocation(const PackageManifest& manifest, const std::string& location, const Type* type)
{
    AssetInfo info{.PackageName = manifest.PackageName, .AssetType = type};
    if (location.empty())
        info.Error = "The location is null or empty !";
    else if (const PackageAsset* asset = manifest.FindAsset(location))
        info.Asset = *asset;
    else
        info.Error = "The location is invalid : " + location;
    return info;
}

AssetInfo AssetInfo::OfBundle(const PackageManifest& manifest, const std::string& bundleName)
{
    AssetInfo info{.PackageName = manifest.PackageName, .AssetType = &TypeOf<AssetBundle>()};
    if (bundleName.empty())
        info.Error = "The BundleName is null or empty !";
    else if (const PackageBundle* bundle = manifest.FindBundle(bundleName))
        info.Asset = {bundleName, static_cast<int>(bundle - manifest.BundleList.data()), bundle->DependBundleIDs};
    else
        info.Error = "The BundleName is invalid : " + bundleName;
    return info;
}

std::string AssetInfo::GUID() const
{
    // The type is part of the text, so one path asked for as two types counts as two loads. Path
    // "a/b.png" without a type gives "[a/b.png][null]".
    return fmt::format("[{}][{}]", AssetPath(), TypeName());
}

} // namespace vandrel
