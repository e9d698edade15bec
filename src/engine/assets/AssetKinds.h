// Which file extension makes which kind of asset. Each library adds the kinds that it owns.
#pragma once

#include "engine/reflect/Json.h"
#include "engine/reflect/Object.h"

namespace vandrel {

class AssetSource;

// A file that is being turned into an asset.
struct AssetFile {
    AssetSource& source;
    std::string path;
    std::string part; // of a file that holds several assets, what "sheet.png#part" asks for

    std::string Read() const;

    // For hand-written JSON: an unknown member is a fault, and "@path" refers to another asset.
    JsonRules Rules() const;
};

struct AssetKind {
    std::string extension; // in lower case, with its dot
    const Type* type;
    std::function<Ref<Object>(const AssetFile&)> decode; // throws on a fault; the path is added by the caller
};

class AssetKinds {
public:
    // One extension may make several types, a texture and a sprite say. The first is what a plain Object load gets.
    static void Add(AssetKind kind);

    // A kind whose file is the JSON of the type's stored members.
    static void AddJson(std::string extension, const Type& type);

    // Any file can be had as a TextAsset, and one of an unknown extension only so. Null when it makes no `wanted`.
    static const AssetKind* Find(std::string_view path, const Type& wanted);
};

} // namespace vandrel
