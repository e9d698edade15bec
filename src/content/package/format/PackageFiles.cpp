/*
 * Puts together the file names of a package's version and manifest and throws when the result is
 * not a plain file name. The check covers the finished name, so it holds for the prefix, package
 * name and version alike.
 */
#include "content/package/format/PackageFiles.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"

namespace vandrel {
namespace {

std::string Prefixed(std::string_view prefix, const std::string& name)
{
    std::string fileName = prefix.empty() ? name : fmt::format("{}_{}", prefix, name);
    if (!IsPlainFileName(fileName))
        throw Error("Invalid package file name : {}", fileName);
    return fileName;
}

} // namespace

bool IsPlainFileName(std::string_view name)
{
    return name.find('/') == name.npos && StaysInsideFolder(name);
}

std::string VersionFileName(std::string_view prefix, std::string_view packageName)
{
    return Prefixed(prefix, fmt::format("{}.version", packageName));
}

std::string ManifestFileName(std::string_view prefix, std::string_view packageName, std::string_view packageVersion)
{
    // Prefix "cn", package "Main" and version "7" give "cn_Main_7.assetbundle".
    return Prefixed(prefix, fmt::format("{}_{}{}", packageName, packageVersion, kBundleExtension));
}

std::string_view CachePrefixOf(std::string_view fileHash)
{
    // A shorter hash comes back whole, and the view points into the caller's text.
    return fileHash.substr(0, 2);
}

} // namespace vandrel
