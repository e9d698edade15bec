/*
 * Writes source files into a temporary content folder, packs them into an app and a CDN folder,
 * and reads the resulting manifest back from the CDN side. Tests thus look up bundles in what was
 * really written.
 */
#include "support/PackedContent.h"

#include "content/package/format/ManifestCodec.h"
#include "content/package/format/PackageFiles.h"
#include "engine/base/Error.h"
#include "tools/pack/PackDescription.h"
#include "tools/pack/Packer.h"

namespace vandrel::test {

fs::path BuildSettingsFile()
{
    return BUILD_SETTINGS;
}

void PackedContent::Add(const std::string& name, std::string_view bytes) const
{
    WriteFile(Content() / name, bytes);
}

void PackedContent::AddAsset(const std::string& name, std::string_view bytes) const
{
    Add(std::string(kAssetRoot) + name, bytes);
}

void PackedContent::AddSample() const
{
    // Without an overwrite option the copy throws on a file that already exists, so call this
    // before adding files of the same names.
    fs::copy(SourceFolder() / "sample/content", Content(), fs::copy_options::recursive);
}

void PackedContent::Pack(std::string_view description)
{
    Add("pack.json", description);
    pack::Pack({.content = Content(), .settings = BuildSettingsFile(), .app = App(), .cdn = Cdn()});

    // The manifest's file name is built from the description's prefix and package name and the
    // content of VERSION, so both are read back after packing.
    const auto packed = pack::PackDescription::Load(Content() / "pack.json");
    const fs::path served = Cdn() / "Android";
    manifest = ManifestCodec::ReadBundle(
        ReadFile(served / ManifestFileName(packed.manifestPrefix, packed.package, ReadFile(served / "VERSION"))));
}

const PackageBundle& PackedContent::Bundle(const std::string& name) const
{
    const PackageBundle* const bundle = manifest.FindBundle(name + std::string(kBundleExtension));
    return bundle ? *bundle : throw Error("no bundle {} was packed", name);
}

} // namespace vandrel::test
