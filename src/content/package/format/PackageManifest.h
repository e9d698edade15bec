// One version of a package: which assets exist, in which bundle each lives, and what the bundles need of each other.
#pragma once

#include "content/package/format/NameIndex.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vandrel {

inline constexpr std::string_view kAssetRoot = "Assets/ArtResources/";

struct PackageAsset {
    std::string AssetPath;
    int BundleID = 0;
    std::vector<int> DependBundleIDs;
};

struct PackageBundle {
    static constexpr int kNoLevel = 999999;

    std::string BundleName;
    std::string FileHash; // also the bundle's GUID and its key in the cache
    int64_t FileSize = 0;
    bool Encrypted = false;
    std::shared_ptr<const std::vector<std::string>> Tags; // shared by bundles with the same tags; may be null
    std::vector<int> DependBundleIDs;

    // Filled by PackageManifest::Initialize.
    int BundleType = 0;
    std::string FileName;
    std::string FileExtension;
    std::vector<int> IncludeMainAssets;
    std::vector<int> ReferenceBundleIDs; // the bundles that depend on this one

    // The smallest tag that is a number.
    int GetMinTagLv() const;
    bool HasTag(std::string_view tag) const;

    mutable bool hasGetMinLv = false;
    mutable int _minLv = kNoLevel;
};

class PackageManifest {
public:
    enum NameStyle { kHashName = 1, kBundleNameAndHash = 2 };
    enum BundleType { kAssetBundle = 2, kRawBundle = 3 };

    static constexpr std::string_view kFileVersion = "2.3.1";

    std::string FileVersion{kFileVersion};
    std::string LuaVersion;
    int OutputNameStyle = kBundleNameAndHash;
    int BuildBundleType = kAssetBundle;
    std::string BuildPipeline;
    std::string PackageName;
    std::string PackageVersion;
    std::string PackageNote;
    std::vector<PackageAsset> AssetList;
    std::vector<PackageBundle> BundleList; // a bundle's id is its place here

    // Checks the lists, derives the rest from them and makes the look-ups work. Throws when they are not sound.
    void Initialize();

    // Null when there is none.
    const PackageAsset* FindAsset(std::string_view location) const;
    const PackageBundle* FindBundle(std::string_view bundleName) const;
    const PackageBundle* FindBundleByGUID(std::string_view bundleGUID) const;

private:
    void InitializeBundle(int id);
    void InitializeAsset(int index);
    PackageBundle& BundleOf(int id, std::string_view askedBy);

    NameIndex<PackageAsset, &PackageAsset::AssetPath> AssetDic;
    NameIndex<PackageBundle, &PackageBundle::BundleName> BundleDic1;
    NameIndex<PackageBundle, &PackageBundle::FileHash> BundleDic3;
};

} // namespace vandrel
