/*
 * Opens bundles, keeps a list of the open ones, and serves assets out of their archives. Every way
 * of opening goes through Open, which adds to the list, and Dismantle takes a bundle out again.
 * The list lets one bundle's assets refer to another's, and lets all bundles be unloaded together.
 * Reads go to the archive, unless LoadRead has put an entry's bytes aside beforehand.
 */
#include "engine/bundles/AssetBundle.h"

#include "engine/base/Immortal.h"
#include "engine/reflect/TypeBuilder.h"

#include <ranges>

namespace vandrel {
namespace {

// In the order of opening, which LoadReferenced relies on.
std::vector<Ref<AssetBundle>>& OpenBundles()
{
    struct State {
        std::vector<Ref<AssetBundle>> bundles;
    };
    return Immortal<State>().bundles;
}

} // namespace

void AssetBundle::Describe(TypeBuilder<AssetBundle>& type)
{
    type.ForScripts()
        .Function("LoadFromFile", &LoadFromFile)
        .Function("LoadFromMemory", &LoadFromMemory)
        .Method("GetAllAssetNames", &AssetBundle::AssetNames)
        .Method("Contains", &AssetBundle::Has)
        .Method(
            "LoadAsset",
            [](AssetBundle& bundle, const std::string& path, const Type* wanted) {
                // A script that names no type asks for any Object.
                return bundle.Load(path, wanted ? *wanted : TypeOf<Object>());
            },
            static_cast<const Type*>(nullptr))
        .Method("Unload", &AssetBundle::Unload);
}

Ref<AssetBundle> AssetBundle::LoadFromFile(const std::string& path)
{
    return Open(path, [&] { return ZipArchive::OpenFile(path); });
}

Ref<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes)
{
    return Open("a bundle in memory", [&] { return ZipArchive::OpenMemory(std::move(bytes)); });
}

Ref<AssetBundle> AssetBundle::Open(const std::string& name,
                                   const std::function<std::unique_ptr<ZipArchive>()>& archiveOf)
{
    try {
        // archiveOf runs inside the try, so an archive that fails to open also ends in a warning
        // and an empty Ref. The list gets only bundles that were fully made.
        const Ref<AssetBundle> bundle = MakeRef<AssetBundle>(archiveOf());
        bundle->SetName(name);
        return OpenBundles().emplace_back(bundle);
    } catch (const Error& failure) {
        Log::Warning("{}: {}", name, failure.what());
        return nullptr;
    }
}

void AssetBundle::UnloadAll(bool destroyAssets)
{
    // Takes the whole list away first, because Dismantle erases from it and would upset a loop
    // running over it.
    for (const Ref<AssetBundle>& bundle : std::exchange(OpenBundles(), {})) {
        if (bundle)
            bundle->Unload(destroyAssets);
    }
}

void AssetBundle::UnloadUnusedAssets()
{
    // Loops over a copy, so the list may change meanwhile.
    for (const Ref<AssetBundle>& bundle : std::vector(OpenBundles()))
        bundle->UnloadUnused();
}

std::string AssetBundle::Read(const std::string& path)
{
    // Bytes read ahead serve one read: extract takes them out of the map, and they are moved on
    // without a copy.
    if (auto read = readAhead.extract(path))
        return std::move(read.mapped());
    try {
        return archive->Read(path);
    } catch (const Error&) {
        // An entry that is listed but cannot be read means damage; a missing path does not. The
        // flag is set before the event, so handlers already see IsDamaged() as true, and later
        // failures raise nothing. The error goes on to the caller either way.
        if (Has(path) && !std::exchange(isDamaged, true))
            onDamaged();
        throw;
    }
}

// This bundle's own asset wins over one of the same path elsewhere; AssetSource is asked only when
// no open bundle has it.
Ref<Object> AssetBundle::LoadReferenced(const std::string& path, const Type& type)
{
    if (!FileOf(path).empty())
        return Load(path, type);
    // The newest first: it may have been opened in place of a damaged one.
    for (const Ref<AssetBundle>& other : OpenBundles() | std::views::reverse) {
        if (!other->FileOf(path).empty())
            return other->Load(path, type);
    }
    return AssetSource::LoadReferenced(path, type);
}

Ref<Object> AssetBundle::LoadRead(const std::string& path, const Type& type, std::string bytes)
{
    readAhead[path] = std::move(bytes);
    const Ref<Object> asset = Load(path, type);
    // Drops the bytes if Load returned without reading them, so that they don't linger.
    readAhead.erase(path);
    return asset;
}

void AssetBundle::Unload(bool destroyAssets)
{
    AssetSource::Unload(destroyAssets);
    // Comes last, since it ends this object; no member may be used after it.
    DestroyNow(this);
}

// From here on, references from other bundles no longer find this one. During UnloadAll the list
// is already empty and nothing is erased.
void AssetBundle::Dismantle()
{
    std::erase(OpenBundles(), this);
}

} // namespace vandrel
