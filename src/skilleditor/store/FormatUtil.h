// The text forms of indexes and arrays, and the deep copies of records.
#pragma once

#include "engine/reflect/Copying.h"
#include "skilleditor/store/OrderedMap.h"

#include <fmt/format.h>

namespace vandrel {

class FormatUtil {
public:
    using ParseKeyValue = std::function<void(const std::string& key, const std::string& value)>;

    // "1001:fire,1002:ice", and back. A piece that has not exactly one colon is passed over.
    static std::string CovertDictionary(const OrderedMap<int, std::string>& dictionary);
    static void CoverStringToDictionary(std::string_view formatStr, const ParseKeyValue& callback);

    template <class T>
    static std::string CoverArrayToString(const std::vector<T>& array)
    {
        return fmt::format("[{0}]", fmt::join(array, ","));
    }

    // Carries what a file would carry.
    template <class T>
    static T DeepCopy(const T& record)
    {
        Value copy = record;
        CopyMap copies;
        Deepen(copy, copies);
        return copy.Unchecked<T>();
    }

    // Carries the properties that can be written, and no plain fields. Scene objects are shared.
    static Ref<RefCounted> DeepCopyWithSceneObject(const RefCounted& objSource);
};

} // namespace vandrel
