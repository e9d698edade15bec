/*
 * Finds the decoder for an asset file by its extension and the type asked for, and gives decoders
 * the means to read the file and resolve its references. Kinds are added at registration and then
 * looked up by AssetSource.
 */
#include "engine/assets/AssetKinds.h"

#include "engine/assets/AssetSource.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Files.h"
#include "engine/base/Immortal.h"

namespace vandrel {
namespace {

struct KnownKinds {
    // A deque, so that pointers given out by Find stay valid when more kinds are added.
    std::deque<AssetKind> kinds;
    AssetKind text = {"", &TypeOf<TextAsset>(), [](const AssetFile& file) { return MakeRef<TextAsset>(file.Read()); }};
};

} // namespace

std::string AssetFile::Read() const
{
    return source.Read(path);
}

JsonRules AssetFile::Rules() const
{
    // Captures the source and not the AssetFile, so the rules may outlive the file but not the
    // source.
    const auto resolve = [&source = source](const std::string& text, const Type& wanted) -> Ref<RefCounted> {
        if (!text.starts_with('@'))
            throw Error("a reference to an asset opens with \"@\", unlike \"{}\"", text);
        if (const Ref<Object> asset = source.LoadReferenced(text.substr(1), wanted))
            return asset;
        throw Error("there is no {} at \"{}\"", wanted.name, text.substr(1));
    };
    return {.ignoresUnknownMembers = false, .resolve = resolve};
}

void AssetKinds::Add(AssetKind kind)
{
    Immortal<KnownKinds>().kinds.push_back(std::move(kind));
}

void AssetKinds::AddJson(std::string extension, const Type& type)
{
    Add({std::move(extension), &type,
         [&type](const AssetFile& file) { return FromJsonText(file.Read(), type, file.Rules()).To<Ref<Object>>(); }});
}

const AssetKind* AssetKinds::Find(std::string_view path, const Type& wanted)
{
    const KnownKinds& known = Immortal<KnownKinds>();
    if (&wanted == known.text.type)
        return &known.text;
    const std::string extension = ToLower(fs::path(path).extension().string());
    for (const AssetKind& kind : known.kinds)
        if (kind.extension == extension && (kind.type->IsA(wanted) || wanted.IsA(*kind.type)))
            return &kind;
    return known.text.type->IsA(wanted) ? &known.text : nullptr;
}

} // namespace vandrel
