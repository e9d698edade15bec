// Described functions and members as Lua functions. Private to this library.
#pragma once

#include "engine/script/Machine.h"

namespace vandrel::lua {

// "Class.member", as script errors open.
std::string SubjectOf(const Member& member);

// The Lua function that calls a described function, or the overload that fits its arguments best.
void PushFunction(Machine& machine, lua_State* L, const Member& member);

// Lua functions that read a field or a property of the object or struct that they are given, or write it.
void PushGetter(Machine& machine, lua_State* L, const Member& member);
void PushSetter(Machine& machine, lua_State* L, const Member& member);

// A Lua function that calls a native callback.
void PushCallback(Machine& machine, lua_State* L, Value callback);

// The native object or struct that a member of `owner` works on, from stack index `index`: the RefCounted* of an
// object, or the address of a struct read into `storage`. Throws what was wrong.
void* SelfAt(Machine& machine, lua_State* L, int index, const Type& owner, Value& storage);

} // namespace vandrel::lua
