/*
 * Copies objects member by member through their type descriptions. CopyMembers takes each readable
 * stored member, has Deepen replace the plain objects inside the value, and puts the result into
 * the target; each new object is filled by CopyMembers in turn. One CopyMap goes through the whole
 * recursion, so an object that is reached twice is copied once.
 */
#include "engine/reflect/Copying.h"

#include "engine/reflect/Object.h"

namespace vandrel {
namespace {

void RedirectReference(RefBase& reference, CopyMap& copies)
{
    const RefCounted* original = reference.Untyped();
    if (const auto known = copies.find(original); known != copies.end()) {
        reference = known->second;
    } else if (original && !original->GetType().IsA(TypeOf<Object>())) {
        // Listed before its members are copied, so that a cycle from A to B and back finds the
        // copy of A instead of recursing forever.
        const Ref<RefCounted> copy = copies[original] = original->GetType().Create();
        CopyMembers(*original, *copy, copies);
        reference = copy;
    }
}

// Turns a shallow copy into a deep one.
void Redirect(const Type& type, void* place, CopyMap& copies)
{
    if (type.isTrivial)
        return;
    switch (type.kind) {
    case Kind::Class: return RedirectReference(*static_cast<RefBase*>(place), copies);
    case Kind::Struct:
        for (const Member& member : type.members)
            if (member.form == Member::Form::Field && member.Allows(Access::Files))
                Redirect(*member.type, member.Address(place), copies);
        return;
    case Kind::List:
        for (size_t i = 0, count = type.list->size(place); i < count; ++i)
            Redirect(*type.element, type.list->at(place, i), copies);
        return;
    case Kind::Map:
        // Only the values are deepened; the keys stay as they are.
        return type.map->forEach(place, [&](const void*, void* value) { Redirect(*type.element, value, copies); });
    case Kind::Optional:
        if (void* value = type.optional->get(place))
            Redirect(*type.element, value, copies);
        return;
    case Kind::Any: return Deepen(*static_cast<Value*>(place), copies);
    default: return;
    }
}

} // namespace

void Deepen(Value& value, CopyMap& copies)
{
    if (value.HasValue())
        Redirect(value.GetType(), value.Address(), copies);
}

void CopyMembers(const RefCounted& from, RefCounted& to, CopyMap& copies)
{
    for (const Member* member : from.GetType().StoredMembers()) {
        if (!member->isReadable)
            continue;
        Value value = member->Get(const_cast<RefCounted*>(&from));
        Deepen(value, copies);
        // A field is assigned in place, while any other member has to go through its setter.
        if (member->form == Member::Form::Field)
            member->type->operations->assign(member->Address(&to), value.Address());
        else
            member->Set(&to, std::move(value));
    }
}

} // namespace vandrel
