/*
 * Decides which bundle each asset and script goes into and which bundles depend on which, and
 * writes that down as a draft manifest. The constructor does the planning: rules assign assets to
 * bundles, references between assets become dependencies between bundles, and the script parts
 * then add theirs. The steps share the maps of assets, bundles and sidecars, and later steps look
 * up what earlier ones stored, so their order matters. An asset or script that no rule takes is an
 * error.
 */
#include "tools/pack/BundlePlan.h"

#include "content/package/format/PackageFiles.h"
#include "content/package/format/PathTables.h"
#include "engine/base/Strings.h"
#include "tools/pack/Blame.h"
#include "tools/pack/ContentFiles.h"
#include "tools/pack/References.h"

namespace vandrel::pack {
namespace {

// In the order of the manifest's script-version text.
constexpr std::array<const char*, 8> kScriptParts = {
    "core", "launcher", "config", "module", "roro_config", "russian_config", "vietnamese_config", "english_config"};

// "icon.png.json" belongs to "icon.png". Any other file belongs to itself.
std::string OwnerOf(const std::string& name, const std::map<std::string, fs::path>& files)
{
    // A name without an extension equals its shorter form, and the test for an extension stops the
    // recursion there. It also means that "notes.json" next to a plain "notes" is an asset of its
    // own.
    const std::string shorter = name.substr(0, name.size() - PathPieces::Of(name).extension.size());
    const bool isSidecar = !PathPieces::Of(shorter).extension.empty() && files.contains(shorter);
    return isSidecar ? OwnerOf(shorter, files) : name;
}

// The rest of a name that lies below the rule's folder.
std::optional<std::string> RestBelow(const BundleRule& rule, const std::string& name)
{
    // The slash at the end keeps a rule for "Art" from taking "Artwork/icon.png". An empty folder
    // takes every name.
    const std::string folder = rule.folder.empty() || rule.folder.ends_with('/') ? rule.folder : rule.folder + "/";
    return name.starts_with(folder) ? std::optional(name.substr(folder.size())) : std::nullopt;
}

std::string BundleNameOf(const BundleRule& rule, const std::string& rest)
{
    // For the folder "Art" and the rest "Shop/icon.png", splitting by file gives "art/shop/icon"
    // and splitting by folder gives "art/shop"; otherwise the whole rule fills "art". The file's
    // extension is left out, so "icon.png" and "icon.material" share a bundle.
    std::vector<std::string> steps = Split(rule.name.empty() ? rule.folder : rule.name, '/');
    const PathPieces path = PathPieces::Of(rest);
    if (rule.split == BundleRule::Split::file)
        steps.push_back(fmt::format("{}{}", path.prefix, path.name));
    else if (rule.split == BundleRule::Split::folder)
        steps.emplace_back(path.prefix.substr(0, path.prefix.find('/')));
    std::erase(steps, "");
    return fmt::format("{}{}", steps.empty() ? "assets" : ToLower(Join(steps, "/")), kBundleExtension);
}

// The client puts these names into addresses as they stand.
void CheckBundleName(const std::string& name)
{
    if (!StaysInsideFolder(name) || name.find_first_of(" ?#%") != name.npos)
        throw Error("\"{}\" cannot be the name of a bundle", name);
}

} // namespace

BundlePlan::BundlePlan(const fs::path& content, const PackDescription& description) : content(content)
{
    AddAssets(description.bundles);
    AddScripts(description.scripts);
}

void BundlePlan::AddAssets(const std::vector<BundleRule>& rules)
{
    // The loop further down sees only what lies below the asset root, so a file elsewhere under
    // Assets would be left out without a word.
    for (const std::string& name : FilesBelow(content / "Assets")) {
        if (!("Assets/" + name).starts_with(kAssetRoot))
            throw Error("{}: assets must lie below {}", (content / "Assets" / name).string(), kAssetRoot);
    }

    // Names are sorted, so an asset comes before its sidecars.
    const std::map<std::string, fs::path> files = ContentBelow(content / kAssetRoot);
    const std::string root(kAssetRoot);
    for (const auto& [name, file] : files) {
        Blame(file, [&] {
            const std::string owner = OwnerOf(name, files);
            if (owner == name)
                AddAsset(name, rules);
            else
                sidecars[root + name] = root + owner;
            AddEntry(root + owner, root + name, file);
        });
    }
    // A second pass, because a reference may point to an asset whose name sorts later and which
    // the first pass had not added yet.
    for (const auto& [path, asset] : assets)
        FindDependencies(path);
}

void BundlePlan::AddAsset(const std::string& name, const std::vector<BundleRule>& rules)
{
    // The first rule that matches takes the asset, so a rule for a subfolder must stand before the
    // rule for its parent.
    for (const BundleRule& rule : rules) {
        if (const std::optional<std::string> rest = RestBelow(rule, name)) {
            const std::string bundle = BundleNameOf(rule, *rest);
            BundleNamed(bundle, rule);
            assets[std::string(kAssetRoot) + name].bundle = bundle;
            return;
        }
    }
    throw Error("no rule under \"bundles\" takes this file");
}

void BundlePlan::AddEntry(const std::string& assetPath, const std::string& entry, const fs::path& file)
{
    Asset& asset = assets.at(assetPath);
    bundles.at(asset.bundle).entries[entry] = file;
    // What a sidecar refers to counts as a need of its owner.
    asset.references.merge(ReferencesIn(file));
}

// Follows references all the way: a template needs the picture of its material too.
void BundlePlan::FindDependencies(const std::string& assetPath)
{
    Asset& asset = assets.at(assetPath);
    // Holds what has been queued already, so that assets which refer to each other in a circle do
    // not keep the loop going.
    std::set<std::string> seen{assetPath};
    for (std::vector<std::string> open{assetPath}; !open.empty();) {
        const std::string referrer = std::move(open.back());
        open.pop_back();
        for (const std::string& reference : assets.at(referrer).references) {
            const auto target = assets.find(reference);
            if (target == assets.end())
                throw Error("{}: it refers to {}, {}", (content / referrer).string(), reference, WhyNoAsset(reference));
            // Compared with the bundle of the asset at the start, not of the referrer. A target in
            // that same bundle adds no dependency, but its own references are still followed.
            if (target->second.bundle != asset.bundle)
                asset.dependencies.insert(target->second.bundle);
            if (seen.insert(reference).second)
                open.push_back(reference);
        }
    }
    bundles.at(asset.bundle).dependencies.insert(asset.dependencies.begin(), asset.dependencies.end());
}

std::string BundlePlan::WhyNoAsset(const std::string& path) const
{
    // The caller has already failed to find the exact path among the assets. The more telling
    // answers come first: a reference to "Art/Icon.png" when "Art/icon.png" exists is reported as
    // a difference in case, not as a missing picture.
    if (const auto sidecar = sidecars.find(path); sidecar != sidecars.end())
        return fmt::format("which is no asset but the sidecar of {}", sidecar->second);
    const auto sameButCase =
        std::ranges::find_if(assets, [&](const auto& asset) { return ToLower(asset.first) == ToLower(path); });
    if (sameButCase != assets.end())
        return fmt::format("but the asset is {}: names differ in case", sameButCase->first);
    constexpr std::string_view kPicture = ".png";
    if (path.ends_with(kPicture))
        return fmt::format("but the content folder holds neither that file nor the drawing {}.svg",
                           path.substr(0, path.size() - kPicture.size()));
    return "but the content folder holds no such file";
}

void BundlePlan::AddScripts(const std::map<std::string, ScriptRule>& rules)
{
    for (const std::string& name : FilesBelow(content / "Lua")) {
        // The first step of the name is the script part. A file directly below Lua has no slash,
        // so its whole name is looked up.
        if (!rules.contains(name.substr(0, name.find('/'))))
            throw Error("{}: no entry under \"scripts\" takes this file", (content / "Lua" / name).string());
    }

    std::vector<std::string> versions(kScriptParts.size(), "0");
    for (const auto& [part, rule] : rules) {
        const fs::path folder = content / "Lua" / part;
        Blame(folder, [&] {
            const auto known = std::ranges::find(kScriptParts, part);
            if (known == kScriptParts.end())
                throw Error("the client loads only the script parts {}", fmt::join(kScriptParts, ", "));
            // The versions are joined with dots and told apart by position, so a dot inside one
            // would shift all that follow. Version 3 for core and 2 for russian_config give
            // "3.0.0.0.0.2.0.0".
            if (rule.version.empty() || Contains(rule.version, "."))
                throw Error("a script version is a text without dots, not \"{}\"", rule.version);
            versions[known - kScriptParts.begin()] = rule.version;

            Bundle& bundle =
                BundleNamed(ToLower(fmt::format("lua/lua_{}_{}{}", part, rule.version, kBundleExtension)), rule);
            for (const auto& [name, file] : ContentBelow(folder))
                bundle.entries[name] = file;
            if (bundle.entries.empty())
                throw Error("there are no scripts here");
        });
    }
    scriptVersions = Join(versions, ".");
}

BundlePlan::Bundle& BundlePlan::BundleNamed(const std::string& name, const Delivery& delivery)
{
    CheckBundleName(name);
    // An existing bundle is kept as it is, so several rules can fill one bundle. They must agree
    // on delivery, because the settings apply to the bundle as a whole.
    Bundle& bundle = bundles.try_emplace(name, Bundle{delivery}).first->second;
    if (bundle.delivery != delivery)
        throw Error("two rules fill {} but disagree on how it is delivered", name);
    return bundle;
}

PackageManifest BundlePlan::DraftManifest() const
{
    std::map<std::string, int> ids;
    // The ids follow the same walk over the bundles that fills BundleList below, so an id is also
    // the index of its bundle in that list. Changing one loop without the other would make the
    // dependencies point to the wrong bundles.
    for (const auto& [name, bundle] : bundles)
        ids.emplace(name, ids.size());
    const auto idsOf = [&](const std::set<std::string>& names) {
        std::vector<int> found;
        for (const std::string& name : names)
            found.push_back(ids.at(name));
        return found;
    };

    PackageManifest manifest;
    manifest.LuaVersion = scriptVersions;
    for (const auto& [path, asset] : assets)
        manifest.AssetList.push_back({path, ids.at(asset.bundle), idsOf(asset.dependencies)});
    for (const auto& [name, bundle] : bundles) {
        manifest.BundleList.push_back({.BundleName = name,
                                       .Encrypted = bundle.delivery.encrypted,
                                       .Tags = std::make_shared<std::vector<std::string>>(bundle.delivery.tags),
                                       .DependBundleIDs = idsOf(bundle.dependencies)});
    }
    return manifest;
}

} // namespace vandrel::pack
