/*
 * Translates a PackageManifest to its binary form and back, and packs that form as the one entry
 * of a zip archive. The bytes hold a header, the assets and then the bundles, and each Read helper
 * mirrors a Write helper field by field, so a change to one needs the same change in the other.
 * Assets and bundles have separate path tables, each placed before its list. Read finishes with
 * Initialize, which computes what the bytes leave out, such as file names and reverse references.
 */
#include "content/package/format/ManifestCodec.h"

#include "content/package/format/PathTables.h"
#include "engine/zip/ZipArchive.h"

namespace vandrel {
namespace {

constexpr uint32_t kSignature = 0x0043534B;
constexpr const char* kEntryName = "CaskelManifest";
// Four bytes of bundle id and two for the count of an empty id list make the 6.
constexpr size_t kLeastAssetSize = 6 + PathTablesReader::kLeastPathSize;
// An empty hash takes 2 bytes, the size 8, the encryption flag 1, an empty id list 2 and the tag
// set index 4, which makes 17. A new field in the bundle record must be added here too.
constexpr size_t kLeastBundleSize = 17 + PathTablesReader::kLeastPathSize;

using TagSet = std::vector<std::string>;

std::vector<int> ReadIds(ByteReader& reader)
{
    std::vector<int> ids(reader.Count<uint16_t>(sizeof(int32_t)));
    for (int& id : ids)
        id = reader.Read<int32_t>();
    return ids;
}

void ReadHeader(ByteReader& reader, PackageManifest& manifest)
{
    if (reader.Read<uint32_t>() != kSignature)
        throw Error("The manifest file format is invalid !");
    manifest.FileVersion = reader.Text();
    // The version must match exactly, and it is compared before the remaining fields are read,
    // because their layout depends on it.
    if (manifest.FileVersion != PackageManifest::kFileVersion)
        throw Error("The manifest file version are not compatible : {} != {}", manifest.FileVersion,
                    PackageManifest::kFileVersion);
    manifest.LuaVersion = reader.Text();
    manifest.OutputNameStyle = reader.Read<int32_t>();
    manifest.BuildBundleType = reader.Read<int32_t>();
    manifest.BuildPipeline = reader.Text();
    manifest.PackageName = reader.Text();
    manifest.PackageVersion = reader.Text();
    manifest.PackageNote = reader.Text();
}

std::vector<PackageAsset> ReadAssets(ByteReader& reader)
{
    const PathTablesReader paths(reader);
    std::vector<PackageAsset> assets(reader.Count<int32_t>(kLeastAssetSize));
    for (PackageAsset& asset : assets) {
        asset.BundleID = reader.Read<int32_t>();
        asset.DependBundleIDs = ReadIds(reader);
        // Puts back the root folder that WriteAssets cuts off, so the path in memory is the full
        // one.
        asset.AssetPath = paths.ReadPath(reader).Joined(kAssetRoot);
    }
    return assets;
}

std::vector<PackageBundle> ReadBundles(ByteReader& reader)
{
    // Each distinct tag set is stored once, and bundles with the same tags share it through a
    // pointer to const. Changing the tags of one bundle therefore means giving it a new set.
    std::vector<std::shared_ptr<const TagSet>> tagSets(reader.Count<int32_t>(sizeof(uint16_t)));
    for (auto& tagSet : tagSets) {
        const std::vector<std::string_view> tags = ReadTexts<uint16_t>(reader);
        tagSet = std::make_shared<const TagSet>(tags.begin(), tags.end());
    }

    const PathTablesReader paths(reader);
    std::vector<PackageBundle> bundles(reader.Count<int32_t>(kLeastBundleSize));
    for (PackageBundle& bundle : bundles) {
        bundle.FileHash = reader.Text();
        bundle.FileSize = reader.Read<int64_t>();
        // Only 1 counts as encrypted; another value reads as false.
        bundle.Encrypted = reader.Read<uint8_t>() == 1;
        bundle.DependBundleIDs = ReadIds(reader);
        // A bundle without tags was written with the index -1. Where TableIndex gives no index,
        // Tags stays null, which GetMinTagLv and HasTag take to mean that there are no tags.
        if (const std::optional<size_t> index = TableIndex(reader.Read<int32_t>(), tagSets.size()))
            bundle.Tags = tagSets[*index];
        bundle.BundleName = paths.ReadPath(reader).Joined();
    }
    return bundles;
}

void WriteIds(ByteWriter& writer, const std::vector<int>& ids)
{
    writer.Write<uint16_t>(ids.size());
    for (const int id : ids)
        writer.Write<int32_t>(id);
}

void WriteHeader(ByteWriter& writer, const PackageManifest& manifest)
{
    writer.Write<uint32_t>(kSignature);
    // Writes the version that the manifest carries, not the constant, so a manifest with a
    // different FileVersion can be written but ReadHeader will refuse it.
    writer.Text(manifest.FileVersion);
    writer.Text(manifest.LuaVersion);
    writer.Write<int32_t>(manifest.OutputNameStyle);
    writer.Write<int32_t>(manifest.BuildBundleType);
    writer.Text(manifest.BuildPipeline);
    writer.Text(manifest.PackageName);
    writer.Text(manifest.PackageVersion);
    writer.Text(manifest.PackageNote);
}

void WriteAssets(ByteWriter& writer, const std::vector<PackageAsset>& assets)
{
    PathTablesWriter paths;
    ByteWriter list;
    list.Write<int32_t>(assets.size());
    for (const PackageAsset& asset : assets) {
        // The root is cut off by length alone and put back on reading. A path from elsewhere would
        // lose its first characters and come back as a different path.
        if (!asset.AssetPath.starts_with(kAssetRoot))
            throw Error("{} is not below {}", asset.AssetPath, kAssetRoot);
        list.Write<int32_t>(asset.BundleID);
        WriteIds(list, asset.DependBundleIDs);
        paths.WritePath(list, PathPieces::Of(std::string_view(asset.AssetPath).substr(kAssetRoot.size())));
    }
    paths.WriteTables(writer);
    writer.Bytes(list.Written());
}

int TagIndexOf(const PackageBundle& bundle, ValueTable<TagSet>& tagSets)
{
    if (!bundle.Tags || bundle.Tags->empty())
        return -1;
    // Sorting a copy makes the order of the tags irrelevant: {"b", "a"} and {"a", "b"} get the
    // same index. After a round trip the tags are therefore in sorted order.
    TagSet sorted = *bundle.Tags;
    std::ranges::sort(sorted);
    return static_cast<int>(tagSets.IndexOf(sorted));
}

void WriteBundles(ByteWriter& writer, const std::vector<PackageBundle>& bundles)
{
    // Tag sets and path tables fill up while the list is written, so the list waits in its own
    // writer until both are complete. They go out first, in the order in which ReadBundles expects
    // them.
    ValueTable<TagSet> tagSets;
    PathTablesWriter paths;
    ByteWriter list;
    list.Write<int32_t>(bundles.size());
    for (const PackageBundle& bundle : bundles) {
        list.Text(bundle.FileHash);
        list.Write<int64_t>(bundle.FileSize);
        list.Write<uint8_t>(bundle.Encrypted ? 1 : 0);
        WriteIds(list, bundle.DependBundleIDs);
        list.Write<int32_t>(TagIndexOf(bundle, tagSets));
        paths.WritePath(list, PathPieces::Of(bundle.BundleName));
    }
    writer.Write<int32_t>(tagSets.Values().size());
    for (const TagSet& tags : tagSets.Values())
        WriteTexts<uint16_t>(writer, tags);
    paths.WriteTables(writer);
    writer.Bytes(list.Written());
}

} // namespace

PackageManifest ManifestCodec::Read(std::string_view bytes)
{
    if (bytes.empty())
        throw Error("Buffer is invalid !");
    ByteReader reader(bytes);
    PackageManifest manifest;
    ReadHeader(reader, manifest);
    manifest.AssetList = ReadAssets(reader);
    manifest.BundleList = ReadBundles(reader);
    // Needs both lists complete, because it resolves bundle ids across them. It also throws on an
    // id out of range or a name that cannot serve as a path.
    manifest.Initialize();
    return manifest;
}

std::string ManifestCodec::Write(const PackageManifest& manifest)
{
    ByteWriter writer;
    WriteHeader(writer, manifest);
    WriteAssets(writer, manifest.AssetList);
    WriteBundles(writer, manifest.BundleList);
    return writer.Written();
}

PackageManifest ManifestCodec::ReadBundle(std::string bundleBytes)
{
    return Read(ZipArchive::OpenMemory(std::move(bundleBytes))->Read(kEntryName));
}

std::string ManifestCodec::WriteBundle(const PackageManifest& manifest)
{
    return ZipArchive::Build({{kEntryName, Write(manifest)}});
}

PackageManifest ManifestCodec::DeserializeFromBinary(std::string_view bytes)
{
    // The size is tested first so that input shorter than the signature gets this message too. The
    // signature is read through a temporary reader, so Read still starts at the first byte.
    if (bytes.size() < sizeof kSignature || ByteReader(bytes).Read<uint32_t>() != kSignature)
        throw Error("Invalid manifest file !");
    return Read(bytes);
}

} // namespace vandrel
