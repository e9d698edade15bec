// A place that holds asset files, such as the built-in resources or a bundle. It decodes each file once.
#pragma once

#include "engine/reflect/Object.h"

#include <map>
#include <set>

namespace vandrel {

struct AssetKind;

class AssetSource {
public:
    virtual ~AssetSource() = default;

    virtual bool Has(const std::string& path) const = 0;
    virtual std::string Read(const std::string& path) = 0;

    // The file that a path names: all of it, or else what stands before "#part". Empty when there is no such file.
    std::string FileOf(const std::string& path) const;

    // Empty when there is no such file or it makes no `type`. A broken file is thrown with its path.
    Ref<Object> Load(const std::string& path, const Type& type);

    template <class T>
    Ref<T> Load(const std::string& path)
    {
        return Cast<T>(Load(path, TypeOf<T>()));
    }

    // What a file of this source means by "@path". By default: one of its own, or else a built-in resource.
    virtual Ref<Object> LoadReferenced(const std::string& path, const Type& type);

    // Forgets what was loaded; with `destroyAssets` it also ends their lives.
    void Unload(bool destroyAssets);

    // Forgets, and so frees, the assets that nothing else refers to.
    void UnloadUnused();

private:
    using Key = std::pair<std::string, const AssetKind*>;

    Ref<Object> Decode(const Key& key);

    std::map<Key, Ref<Object>> loaded;
    std::set<Key> decoding;
};

} // namespace vandrel
