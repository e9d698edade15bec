// What an undo entry is addressed to: something that can take a change back, and apply it again.
#pragma once

#include "engine/reflect/TypeOf.h"

namespace vandrel {

enum class Operation { Add = 1, Delete = 2, Modify = 3 };

// Both operations return the value that they replaced, or nothing when they changed nothing. Unless overridden, they
// swap the described field of that name.
class IFallback {
public:
    virtual ~IFallback() = default;

    virtual Value FallBack(const Value& value, Operation operation, const std::string& propertyName, int index);
    virtual Value ReFallBack(const Value& value, Operation operation, const std::string& propertyName, int index);

protected:
    Value SwapField(const std::string& name, const Value& value);
};

} // namespace vandrel
