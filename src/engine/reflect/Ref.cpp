/*
 * Settles who frees an object and its Life record when the last reference goes, and finds an
 * object's class on first request.
 */
#include "engine/reflect/Ref.h"

#include "engine/base/Error.h"
#include "engine/reflect/Type.h"

namespace vandrel {

void detail::EndOfReferences(Life* life)
{
    if (!life->object) {
        delete life;
        return;
    }
    // Thanks to this count, a destructor can also take and drop a Ref to its own object without a
    // second delete.
    life->count = 1; // given back by the destructor
    delete std::exchange(life->object, nullptr);
}

RefCounted::~RefCounted()
{
    life->object = nullptr;
    if (--life->count == 0)
        delete life;
}

const Type& RefCounted::FindType() const
{
    // typeid gives the class under construction if asked from a constructor, and the answer is
    // remembered.
    life->type = &Types::OfClass(typeid(*this));
    return *life->type;
}

void RefBase::ThrowEmpty() const
{
    if (const Type* type = LastType())
        throw Error("the {} has been destroyed", type->name);
    throw Error("an object is needed, but there is none");
}

} // namespace vandrel
