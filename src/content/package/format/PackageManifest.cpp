/*
 * Completes a manifest whose lists have been filled and then answers lookups by asset path, bundle
 * name or GUID. Initialize derives the file names, checks values that become paths or indexes,
 * links bundles to their users and builds the lookup tables. It is meant for freshly filled lists:
 * a second run would append the asset links again. The lookups return pointers into the lists, so
 * changing a list can invalidate them.
 */
#include "content/package/format/PackageManifest.h"

#include "content/package/format/PackageFiles.h"
#include "content/package/format/PathTables.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace vandrel {
namespace {

std::string FileNameOf(const PackageBundle& bundle, int style)
{
    const PathPieces name = PathPieces::Of(bundle.BundleName);
    if (style == PackageManifest::kHashName)
        return fmt::format("{}{}", bundle.FileHash, name.extension);
    if (style == PackageManifest::kBundleNameAndHash)
        return fmt::format("{}{}_{}{}", name.prefix, name.name, bundle.FileHash, name.extension);
    throw Error("Invalid name style : {0}", style);
}

} // namespace

int PackageBundle::GetMinTagLv() const
{
    // The flag is set on the first call, so the tags are parsed once and later changes to them go
    // unnoticed.
    if (std::exchange(hasGetMinLv, true) || !Tags)
        return _minLv;
    std::optional<int> least;
    // Tags that are not numbers are skipped: "3", "ui" and "1" give level 1. If none is a number,
    // the result is kNoLevel.
    for (const std::string& tag : *Tags) {
        if (const std::optional<int> level = ParseNumber<int>(tag))
            least = std::min(*level, least.value_or(*level));
    }
    return _minLv = least.value_or(kNoLevel);
}

bool PackageBundle::HasTag(std::string_view tag) const
{
    return Tags && std::ranges::find(*Tags, tag) != Tags->end();
}

void PackageManifest::Initialize()
{
    for (int id = 0; id < std::ssize(BundleList); ++id)
        InitializeBundle(id);
    for (int index = 0; index < std::ssize(AssetList); ++index)
        InitializeAsset(index);
    AssetDic.Build(AssetList);
    BundleDic1.Build(BundleList);
    BundleDic3.Build(BundleList);
}

void PackageManifest::InitializeBundle(int id)
{
    PackageBundle& bundle = BundleList[id];
    bundle.BundleType = BuildBundleType;
    bundle.FileName = FileNameOf(bundle, OutputNameStyle);
    bundle.FileExtension = PathPieces::Of(bundle.BundleName).extension;

    // The name and the hash come from the server and become paths.
    if (!StaysInsideFolder(bundle.BundleName))
        throw Error("Invalid bundle name : {}", bundle.BundleName);
    // The first two characters name a cache folder of their own, so they are checked separately.
    // The hash "..ab" contains no slash, yet its folder would be "..".
    if (!IsPlainFileName(bundle.FileHash) || !IsPlainFileName(CachePrefixOf(bundle.FileHash)))
        throw Error("Invalid bundle hash : {} Bundle name : {}", bundle.FileHash, bundle.BundleName);
    // With 2^36 as the limit, it would take 2^27 bundles, about 134 million, to reach the end of
    // int64_t.
    constexpr int64_t kMaxFileSize = int64_t{1} << 36; // so that sums of sizes cannot overflow
    if (bundle.FileSize < 0 || bundle.FileSize > kMaxFileSize)
        throw Error("Invalid bundle size : {} Bundle name : {}", bundle.FileSize, bundle.BundleName);

    for (const int dependID : bundle.DependBundleIDs) {
        std::vector<int>& references = BundleOf(dependID, bundle.BundleName).ReferenceBundleIDs;
        // All entries for one id are added during a single call, so comparing with the last entry
        // is enough to catch repeats. If bundle 2 lists bundle 5 twice, the second pass finds 2 at
        // the back and adds nothing. A bundle that lists itself is not recorded.
        if (dependID != id && (references.empty() || references.back() != id))
            references.push_back(id);
    }
}

void PackageManifest::InitializeAsset(int index)
{
    const PackageAsset& asset = AssetList[index];
    BundleOf(asset.BundleID, asset.AssetPath).IncludeMainAssets.push_back(index);
    // Called only for its range check, so that a bad dependency id fails here and not at a later
    // load.
    for (const int dependID : asset.DependBundleIDs)
        BundleOf(dependID, asset.AssetPath);
}

PackageBundle& PackageManifest::BundleOf(int id, std::string_view askedBy)
{
    if (id < 0 || id >= std::ssize(BundleList))
        throw Error("Invalid bundle id : {0} Asset path : {1}", id, askedBy);
    return BundleList[id];
}

const PackageAsset* PackageManifest::FindAsset(std::string_view location) const
{
    return AssetDic.Find(AssetList, location);
}

const PackageBundle* PackageManifest::FindBundle(std::string_view bundleName) const
{
    return BundleDic1.Find(BundleList, bundleName);
}

const PackageBundle* PackageManifest::FindBundleByGUID(std::string_view bundleGUID) const
{
    return BundleDic3.Find(BundleList, bundleGUID);
}

} // namespace vandrel
