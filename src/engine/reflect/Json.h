// JSON to and from anything described. Most callers need only the two text functions, and so no JSON header.
//
// Stored members are written in the order of their description. On reading, a struct may also be an array of its
// fields ([0.5, 1]), an enumeration a name or a number, and an object may name its class: {"$type": "ColorGear"}.
#pragma once

#include "engine/reflect/TypeOf.h"

#include <nlohmann/json_fwd.hpp>

namespace vandrel {

using Json = nlohmann::ordered_json;

struct JsonRules {
    // Otherwise an unknown member is a fault, which is what hand-written content wants.
    bool ignoresUnknownMembers = true;

    // Gives the object that a text stands for where a reference is expected.
    std::function<Ref<RefCounted>(const std::string& text, const Type& wanted)> resolve;
};

// Throws with the line and column. Allows comments and a byte-order mark, and refuses absurd nesting.
Json ParseJson(std::string_view text);

// Compact for a negative indent. Invalid UTF-8 becomes the replacement character.
std::string PrintJson(const Json& json, int indent = -1);

// `place` holds a value of `type`. Throws with the way to the fault: "gears[2].color: expected Color, got string".
void ReadJson(const Json& json, const Type& type, void* place, const JsonRules& rules = {});
void ReadJsonMembers(const Json& json, RefCounted& object, const JsonRules& rules = {});
Json ToJson(const Value& value);

std::string ToJsonText(const Value& value, int indent = -1);
Value FromJsonText(std::string_view text, const Type& type, const JsonRules& rules = {});

// T is a struct, a container or a Ref.
template <class T>
T FromJsonText(std::string_view text, const JsonRules& rules = {})
{
    return std::move(FromJsonText(text, TypeOf<T>(), rules).template Unchecked<T>());
}

} // namespace vandrel
