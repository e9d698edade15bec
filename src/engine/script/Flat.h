// Value types on their way into native calls. A Lua wrapper checks that a table has the value type's metatable and
// hands its fields over as numbers, which costs far less than native code reading them out of the table one by one.
// Private to this library.
#pragma once

#include "engine/script/Machine.h"

namespace vandrel::lua {

// Replaces the general function on top of the stack with a wrapper, when one of the member's parameters is a value
// type and the call may take the direct way; leaves it otherwise.
void WrapForValues(Machine& machine, lua_State* L, const Member& member);

// Pushes a function of (self, value) that writes a property or field of a value type; false, with nothing pushed,
// for any other member.
bool PushValueSetter(Machine& machine, lua_State* L, const Member& member);

// Whether an object of the type has a property or a field of a value type that scripts may write.
bool HasValueSetters(Machine& machine, lua_State* L, const Type& type);

} // namespace vandrel::lua
