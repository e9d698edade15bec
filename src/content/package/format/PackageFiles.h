// The names of a package's files, which the pack tool and the client must agree on.
#pragma once

#include <string>
#include <string_view>

namespace vandrel {

inline constexpr std::string_view kBundleExtension = ".assetbundle";

// Whether a text from outside can stand as one step of a path.
bool IsPlainFileName(std::string_view name);

// `prefix` is the configured manifest-name prefix, mostly empty. Both throw when the name could leave its folder.
std::string VersionFileName(std::string_view prefix, std::string_view packageName);
std::string ManifestFileName(std::string_view prefix, std::string_view packageName, std::string_view packageVersion);

// The folder that groups a bundle with others in the cache.
std::string_view CachePrefixOf(std::string_view fileHash);

} // namespace vandrel
