// The built-in resources: assets installed with the program, named by their path with or without its extension.
#pragma once

#include "engine/assets/AssetSource.h"
#include "engine/base/Files.h"

namespace vandrel {

class Resources {
public:
    static void Describe(TypeBuilder<Resources>& type);

    // Adds the files that the folder holds now. They hide earlier ones of the same path.
    static void Mount(const fs::path& folder);

    // Empty when there is none of that name and type. A broken file is thrown with its path.
    static Ref<Object> Load(const std::string& name, const Type& type);

    template <class T>
    static Ref<T> Load(const std::string& name)
    {
        return Cast<T>(Load(name, TypeOf<T>()));
    }

    // Every path that begins with the prefix, in order.
    static std::vector<std::string> List(std::string_view prefix);
    static AssetSource& Source();
};

} // namespace vandrel
