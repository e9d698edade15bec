/*
 * Undoes and redoes by one and the same swap: the field takes the given value and its former one
 * is returned, ready for the opposite direction.
 */
#include "skilleditor/undo/IFallback.h"

namespace vandrel {

Value IFallback::FallBack(const Value& value, Operation, const std::string& propertyName, int)
{
    return SwapField(propertyName, value);
}
Value IFallback::ReFallBack(const Value& value, Operation, const std::string& propertyName, int)
{
    return SwapField(propertyName, value);
}

Value IFallback::SwapField(const std::string& name, const Value& value)
{
    // The reference cast throws when the object is not also a RefCounted.
    RefCounted& self = dynamic_cast<RefCounted&>(*this);
    const Member* field = self.GetType().FindMember(name);
    if (!field || field->form != Member::Form::Field || field->isStatic)
        return {};
    Value replaced = field->Get(&self);
    field->Set(&self, value);
    return replaced;
}

} // namespace vandrel
