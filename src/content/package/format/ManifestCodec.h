// The manifest's binary form, and the bundle in which it travels. Every fault in the bytes is thrown.
#pragma once

#include "content/package/format/PackageManifest.h"

namespace vandrel {

class ManifestCodec {
public:
    // The manifest comes back initialised.
    static PackageManifest Read(std::string_view bytes);
    static std::string Write(const PackageManifest& manifest);

    static PackageManifest ReadBundle(std::string bundleBytes);
    static std::string WriteBundle(const PackageManifest& manifest);

    // Read, in the words that tools use for a file that is no manifest.
    static PackageManifest DeserializeFromBinary(std::string_view bytes);
};

} // namespace vandrel
