// Described fields by their names, for the many places where records and orders share a list of them.
#pragma once

#include "engine/reflect/TypeOf.h"

namespace vandrel {

using FieldNames = std::vector<std::string_view>;

// Throws for a name that the class does not describe.
Value GetField(const RefCounted& object, std::string_view name);
void SetField(RefCounted& object, std::string_view name, Value value);

// The two may be of different classes. Objects are shared, not copied.
void CopyFields(const RefCounted& from, RefCounted& to, const FieldNames& names);
bool HaveSameFields(const RefCounted& a, const RefCounted& b, const FieldNames& names);

// Numbers compare exactly, objects by identity.
bool IsSameValue(const Value& a, const Value& b);

} // namespace vandrel
