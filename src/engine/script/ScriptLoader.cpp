/*
 * Turns a script name into one relative path and reads that path from the first place that has it.
 * The mode decides whether bundles or folders are searched. Finding nothing gives an empty result
 * and no error; DescribeSearch then words the message from the same path and the same places.
 */
#include "engine/script/ScriptLoader.h"

#include "engine/assets/AssetSource.h"
#include "engine/base/Strings.h"

namespace vandrel {
namespace {

// With every dot a slash, no name can climb out of its folder.
std::string PathOf(std::string_view name)
{
    constexpr std::string_view kExtension = ".lua";
    // Without this the dot of ".lua" would become a slash too. "ui.shop" and "ui/shop.lua" both
    // end as "ui/shop.lua".
    name.remove_suffix(name.ends_with(kExtension) ? kExtension.size() : 0);
    return ReplaceAll(name, ".", "/").append(kExtension);
}

} // namespace

void ScriptLoader::AddBundle(const std::string& tag, const Ref<Object>& bundle)
{
    if (!dynamic_cast<AssetSource*>(&*bundle))
        throw Error("{} is no bundle", bundle->ToString());
    // A bundle added again goes to the end of the search order: tags a, b and then a again are
    // searched as b, a.
    std::erase_if(bundles, [&](const Bundle& earlier) { return earlier.tag == tag; });
    bundles.push_back({tag, bundle});
}

std::optional<ScriptLoader::File> ScriptLoader::Find(std::string_view name) const
{
    const std::string path = PathOf(name);
    if (!StaysInsideFolder(path))
        return std::nullopt;
    if (isBundleMode) {
        for (const Bundle& bundle : bundles)
            if (auto* source = dynamic_cast<AssetSource*>(bundle.source.Get()); source && source->Has(path))
                return File{path, source->Read(path)};
    } else {
        for (const fs::path& folder : folders)
            if (IsFile(folder / path))
                return File{path, ReadFile(folder / path)};
    }
    return std::nullopt;
}

std::string ScriptLoader::DescribeSearch(std::string_view name) const
{
    std::vector<std::string> places;
    if (isBundleMode)
        std::ranges::transform(bundles, std::back_inserter(places), &Bundle::tag);
    else
        places.assign(folders.begin(), folders.end());
    return fmt::format("no script {} in the {} [{}]", PathOf(name), isBundleMode ? "bundles" : "folders",
                       Join(places, ", "));
}

} // namespace vandrel
