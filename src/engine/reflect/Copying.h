// Copies objects through their descriptions: the stored members, and deeply.
#pragma once

#include "engine/reflect/TypeOf.h"

#include <unordered_map>

namespace vandrel {

// From originals to their copies. A reference to an engine Object that is not listed is shared, not copied.
using CopyMap = std::unordered_map<const RefCounted*, Ref<RefCounted>>;

// Replaces each plain object that the value holds, however deep, by a copy.
void Deepen(Value& value, CopyMap& copies);

// `to` must be of the class of `from`.
void CopyMembers(const RefCounted& from, RefCounted& to, CopyMap& copies);

template <std::derived_from<RefCounted> T>
Ref<T> Clone(const T& original)
{
    const Ref<RefCounted> copy = original.GetType().Create();
    CopyMap copies = {{&original, copy}};
    CopyMembers(original, *copy, copies);
    return static_cast<T*>(copy.Get());
}

} // namespace vandrel
