/*
 * Keeps one table from resource paths to files on disk, filled by Mount, and serves it as an
 * AssetSource. Load tries the name as a full path first and then as a path without its extension.
 */
#include "engine/assets/Resources.h"

#include "engine/base/Immortal.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

// Only listed files are ever opened, so no name leads out of the mounted folders.
class MountedFiles : public AssetSource {
public:
    bool Has(const std::string& path) const override { return files.contains(path); }

    std::string Read(const std::string& path) override
    {
        if (!Has(path))
            throw Error("there is no built-in resource \"{}\"", path);
        return ReadFile(files.at(path));
    }

    std::map<std::string, fs::path, std::less<>> files;
};

} // namespace

void Resources::Describe(TypeBuilder<Resources>& type)
{
    type.ForScripts().Function("Load", [](const std::string& name, const Type& wanted) { return Load(name, wanted); });
}

void Resources::Mount(const fs::path& folder)
{
    // Keys are relative to the mounted folder, so a later folder replaces entries of the same
    // relative path.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            Immortal<MountedFiles>().files[entry.path().lexically_relative(folder)] = entry.path();
}

Ref<Object> Resources::Load(const std::string& name, const Type& type)
{
    // An exact path settles the matter: if it makes no such type, no other extension is tried.
    if (!Source().FileOf(name).empty())
        return Source().Load(name, type);
    for (const std::string& path : List(name + "."))
        if (path.rfind('.') == name.size())
            if (const Ref<Object> asset = Source().Load(path, type))
                return asset;
    return nullptr;
}

std::vector<std::string> Resources::List(std::string_view prefix)
{
    const auto& files = Immortal<MountedFiles>().files;
    std::vector<std::string> paths;
    // The map is sorted, so the matching paths lie side by side from the lower bound on.
    for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file)
        paths.push_back(file->first);
    return paths;
}

AssetSource& Resources::Source()
{
    return Immortal<MountedFiles>();
}

} // namespace vandrel
