/*
 * Loads assets through a cache keyed by path and kind. Load finds the file and its kind, and calls
 * Decode if the cache has no live asset; a decoder may come back into Load for the assets that it
 * refers to.
 */
#include "engine/assets/AssetSource.h"

#include "engine/assets/AssetKinds.h"
#include "engine/assets/Resources.h"

namespace vandrel {

std::string AssetSource::FileOf(const std::string& path) const
{
    if (Has(path))
        return path;
    const std::string file = path.substr(0, path.rfind('#'));
    return Has(file) ? file : "";
}

Ref<Object> AssetSource::Load(const std::string& path, const Type& type)
{
    const std::string file = FileOf(path);
    // The kind is part of the key, so one path can be held both as a texture and as a sprite.
    const Key key = {path, AssetKinds::Find(file, type)};
    if (!key.second || file.empty())
        return nullptr;
    const auto found = loaded.find(key);
    const Ref<Object> asset = found != loaded.end() && found->second ? found->second : (loaded[key] = Decode(key));
    // A kind may make a broader type than was asked for, so the asset itself is checked.
    return asset->GetType().IsA(type) ? asset : nullptr;
}

Ref<Object> AssetSource::LoadReferenced(const std::string& path, const Type& type)
{
    return FileOf(path).empty() ? Resources::Load(path, type) : Load(path, type);
}

void AssetSource::Unload(bool destroyAssets)
{
    for (const auto& entry : std::exchange(loaded, {}))
        if (destroyAssets)
            DestroyNow(entry.second);
}

// A reference count of 1 is the cache's own.
void AssetSource::UnloadUnused()
{
    // Letting go of a sprite may leave its texture unused in turn.
    while (std::erase_if(loaded, [](const auto& entry) { return !entry.second || entry.second.ReferenceCount() == 1; }))
        continue;
}

Ref<Object> AssetSource::Decode(const Key& key)
{
    const auto& [path, kind] = key;
    // A key still being decoded means a circle, such as a to b to a, which would otherwise recurse
    // without end.
    if (!decoding.insert(key).second)
        throw Error("{} refers to itself", path);
    try {
        const std::string file = FileOf(path);
        // For "sheet.png#a" the file has 9 characters, and skipping one more for the "#" leaves
        // "a".
        const Ref<Object> asset = kind->decode({*this, file, file == path ? "" : path.substr(file.size() + 1)});
        if (asset->Name().empty())
            asset->SetName(fs::path(path).stem());
        decoding.erase(key);
        return asset;
    } catch (const std::exception& fault) {
        // Without this, a retry after a failure would be taken for a circle.
        decoding.erase(key);
        throw Error("{}: {}", path, fault.what());
    }
}

} // namespace vandrel
