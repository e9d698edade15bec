/*
 * Reads, writes, copies and compares fields found by name in an object's type description. Each
 * access goes through FieldOf, which throws for an unknown name.
 */
#include "skilleditor/records/Fields.h"

#include "engine/reflect/Json.h"

namespace vandrel {

namespace {

const Member& FieldOf(const RefCounted& object, std::string_view name)
{
    if (const Member* member = object.GetType().FindMember(name))
        return *member;
    throw Error("{} has no field {}", object.GetType().name, name);
}

} // namespace

Value GetField(const RefCounted& object, std::string_view name)
{
    return FieldOf(object, name).Get(const_cast<RefCounted*>(&object));
}
void SetField(RefCounted& object, std::string_view name, Value value)
{
    FieldOf(object, name).Set(&object, std::move(value));
}

void CopyFields(const RefCounted& from, RefCounted& to, const FieldNames& names)
{
    // Fields are copied one by one, so an unknown name throws after the earlier ones have already
    // been changed.
    for (const std::string_view name : names)
        SetField(to, name, GetField(from, name));
}

bool HaveSameFields(const RefCounted& a, const RefCounted& b, const FieldNames& names)
{
    // Stops at the first difference; an empty list of names counts as equal.
    return std::ranges::all_of(
        names, [&](std::string_view name) { return IsSameValue(GetField(a, name), GetField(b, name)); });
}

bool IsSameValue(const Value& a, const Value& b)
{
    // The kind of a alone picks the comparison. Lists are equal when their JSON text is, even if
    // they are separate lists.
    switch (a.GetKind()) {
    case Kind::Class: return a.AsObject() == b.AsObject();
    case Kind::Float: return a.To<double>() == b.To<double>();
    case Kind::List: return ToJsonText(a) == ToJsonText(b);
    default: return a.ToString() == b.ToString();
    }
}

} // namespace vandrel
