// Described functions and members as Lua functions. Private to this library.
#pragma once

#include "engine/script/Machine.h"

namespace vandrel::lua {

// "Class.member", as script errors open.
std::string SubjectOf(const Member& member);

// The Lua function that calls a described function, or the overload that fits its arguments best.
void PushFunction(Machine& machine, lua_State* L, const Member& member);

// Whether reading or writing a property may take the direct way, when the value suits it.
bool GetsDirectly(Machine& machine, lua_State* L, const Member& member);
bool SetsDirectly(Machine& machine, lua_State* L, const Member& member);

// Writes the value at `valueIndex` into a field or a property of the object or struct at stack index 1; throws what
// was wrong. Reading is in Direct.h.
void SetMemberAt(Machine& machine, lua_State* L, const Member& member, bool isDirect, int valueIndex);

// The general way of a call, with its arguments on the stack: it converts them, fills in defaults, chooses an
// overload and explains what it refuses.
int CallGenerally(Machine& machine, const Member& member, lua_State* L);

// A Lua function that calls a native callback.
void PushCallback(Machine& machine, lua_State* L, Value callback);

// The native object or struct that a member of `owner` works on, from stack index `index`: the RefCounted* of an
// object, or the address of a struct read into `storage`. Throws what was wrong.
void* SelfAt(Machine& machine, lua_State* L, int index, const Type& owner, Value& storage);

} // namespace vandrel::lua
