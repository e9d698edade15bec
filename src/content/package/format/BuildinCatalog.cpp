/*
 * Converts the catalog to bytes and back, and packs those bytes as the one entry of a zip archive.
 * The order is signature, file version, package name and version, path tables, then the file list,
 * and Read and Write must change together to keep it. The tables come before the list because the
 * paths in the list are read through them.
 */
#include "content/package/format/BuildinCatalog.h"

#include "content/package/format/PathTables.h"
#include "engine/zip/ZipArchive.h"

namespace vandrel {
namespace {

constexpr uint32_t kSignature = 0x0133C5EE;
constexpr std::string_view kFileVersion = "1.0.0";
constexpr const char* kEntryName = "BuildinCatalog";

} // namespace

std::string BuildinCatalog::File::FileName() const
{
    // The prefix "ui/", name "main", GUID "7f" and extension ".assetbundle" give
    // "ui/main_7f.assetbundle".
    const PathPieces path = PathPieces::Of(BundleName);
    return fmt::format("{}{}_{}{}", path.prefix, path.name, BundleGUID, path.extension);
}

BuildinCatalog BuildinCatalog::Read(std::string_view bytes)
{
    ByteReader reader(bytes);
    if (reader.Read<uint32_t>() != kSignature)
        throw Error("Invalid catalog file !");
    if (const std::string_view version = reader.Text(); version != kFileVersion)
        throw Error("The catalog file version are not compatible : {} != {}", version, kFileVersion);

    BuildinCatalog catalog;
    catalog.PackageName = reader.Text();
    catalog.PackageVersion = reader.Text();
    const PathTablesReader paths(reader);
    // The argument is the least size of an entry: two bytes for the length of an empty GUID, plus
    // the smallest path.
    catalog.Files.resize(reader.Count<int32_t>(sizeof(uint16_t) + PathTablesReader::kLeastPathSize));
    for (File& file : catalog.Files) {
        file.BundleGUID = reader.Text();
        file.BundleName = paths.ReadPath(reader).Joined();
    }
    return catalog;
}

std::string BuildinCatalog::Write() const
{
    // The list is collected apart, since the tables are complete only after the last path but must
    // be written first.
    PathTablesWriter paths;
    ByteWriter list;
    list.Write<int32_t>(Files.size());
    for (const File& file : Files) {
        list.Text(file.BundleGUID);
        paths.WritePath(list, PathPieces::Of(file.BundleName));
    }

    ByteWriter writer;
    writer.Write<uint32_t>(kSignature);
    writer.Text(kFileVersion);
    writer.Text(PackageName);
    writer.Text(PackageVersion);
    paths.WriteTables(writer);
    writer.Bytes(list.Written());
    return writer.Written();
}

BuildinCatalog BuildinCatalog::ReadBundle(std::string bundleBytes)
{
    return Read(ZipArchive::OpenMemory(std::move(bundleBytes))->Read(kEntryName));
}

std::string BuildinCatalog::WriteBundle() const
{
    return ZipArchive::Build({{kEntryName, Write()}});
}

} // namespace vandrel
