// Value types on their way into native calls, part of the calls layer (Calls.h). Lua code checks that a table has the
// value type's metatable and hands its fields over as numbers, which costs far less than native code reading them out
// of the table one by one (ValueChunks.h has the Lua). Private to this library.
#pragma once

#include "engine/script/Machine.h"

#include <vector>

namespace vandrel::lua {

// Replaces the function on top of the stack with a wrapper in Lua, when one of the member's parameters is a value
// type and the call may take the direct way; leaves it otherwise.
void WrapForValues(Machine& machine, lua_State* L, const Member& member);

// Writing a value type into an object, for the classes that have properties or fields of value types: their
// __newindex is in Lua, finds the member's native setter by the key in a table for each value type, and hands it the
// table's fields when the table has the value type's metatable. Any other key or value goes to the general __newindex.

// The value types of the type's members that scripts may write so; empty when it has none.
std::vector<const Shape*> ValueSetterShapes(Machine& machine, lua_State* L, const Type& type);

// The value type that the member takes so, or null.
const Shape* ValueSetterShape(Machine& machine, lua_State* L, const Member& member);

// Pushes the native setter of (self, value, the value's fields...) of such a member.
void PushValueSetter(Machine& machine, lua_State* L, const Member& member);

// With a table and the general __newindex on top of the stack, leaves the Lua __newindex in their place. The table
// will map each shape's metatable to the table of its setters, which starts empty.
void PushValueDispatch(Machine& machine, lua_State* L, const Type& type, const std::vector<const Shape*>& shapes);

} // namespace vandrel::lua
