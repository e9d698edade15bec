// An opened bundle file: a ZIP archive whose entries are assets. It stays open until it is unloaded.
#pragma once

#include "engine/assets/AssetSource.h"
#include "engine/zip/ZipArchive.h"

#include <optional>

namespace vandrel {

class AssetBundle : public Object, public AssetSource {
public:
    static void Describe(TypeBuilder<AssetBundle>& type);

    // Empty, with a warning in the log, when it is no bundle.
    static Ref<AssetBundle> LoadFromFile(const std::string& path);
    static Ref<AssetBundle> LoadFromMemory(std::string bytes);

    // The same for an archive from anywhere, such as one that a worker thread has opened.
    static Ref<AssetBundle> Open(const std::string& name,
                                 const std::function<std::unique_ptr<ZipArchive>()>& archiveOf);

    static void UnloadAll(bool destroyAssets);

    // Lets every open bundle forget the assets that nothing else refers to.
    static void UnloadUnusedAssets();

    explicit AssetBundle(std::unique_ptr<ZipArchive> archive) : archive(std::move(archive)) {}

    // In the archive's order.
    const std::vector<std::string>& AssetNames() const { return archive->Names(); }
    bool Has(const std::string& path) const override { return archive->Has(path); }

    // Throws for an entry that is missing or damaged.
    std::string Read(const std::string& path) override;

    // "@path" may also name an asset of any other open bundle.
    Ref<Object> LoadReferenced(const std::string& path, const Type& type) override;

    // To load an asset off the main thread, a worker reads its entry from the archive, and LoadRead decodes that.
    std::shared_ptr<const ZipArchive> Archive() const { return archive; }
    Ref<Object> LoadRead(const std::string& path, const Type& type, std::string bytes);

    // Closes the bundle; with `destroyAssets` whatever was loaded from it goes too.
    void Unload(bool destroyAssets);

    // Whether an entry has failed to read. The event is raised the first time.
    bool IsDamaged() const { return isDamaged; }
    Event<> onDamaged;

private:
    void Dismantle() override;

    std::shared_ptr<const ZipArchive> archive;
    std::map<std::string, std::string> readAhead;
    bool isDamaged = false;
};

} // namespace vandrel
