// Content that a test writes and packs for itself, with the build's keys, in a temporary folder.
#pragma once

#include "content/package/format/PackageManifest.h"
#include "engine/base/Files.h"
#include "support/Folders.h"

namespace vandrel::test {

std::filesystem::path BuildSettingsFile();

class PackedContent {
public:
    // `name` is below the content folder, or for AddAsset below Assets/ArtResources.
    void Add(const std::string& name, std::string_view bytes) const;
    void AddAsset(const std::string& name, std::string_view bytes) const;

    // `description` is the text of pack.json.
    void Pack(std::string_view description);

    // Starts from a copy of the sample's content, and packs that by the sample's description.
    void AddSample() const;
    void PackSample() { Pack(ReadFile(Content() / "pack.json")); }

    std::filesystem::path Content() const { return folder / "content"; }
    std::filesystem::path App() const { return folder / "app"; }
    std::filesystem::path Cdn() const { return folder / "cdn"; }

    // Of the last packing. A bundle is named without its extension.
    const PackageManifest& Manifest() const { return manifest; }
    const PackageBundle& Bundle(const std::string& name) const;

private:
    TemporaryFolder folder;
    PackageManifest manifest;
};

} // namespace vandrel::test
