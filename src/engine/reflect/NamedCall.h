// Calls of described methods by their names.
#pragma once

#include "engine/reflect/Object.h"

namespace vandrel {

// Calls the first overload that the arguments can be converted to. Throws when there is none.
Value CallByName(RefCounted& target, std::string_view method, std::span<const Value> arguments = {});

// A call that a scene or a template holds: {"target": "#Menu:MenuFlow", "method": "OpenLevel", "argument": 3}.
// The name of a field or a property sets it.
struct NamedCall {
    static void Describe(TypeBuilder<NamedCall>& type);

    // Logs what goes wrong. A target that has gone is skipped.
    void operator()() const;

    Ref<Object> target;
    std::string method;
    Value argument;
};

} // namespace vandrel
