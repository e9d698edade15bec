// Described functions as Lua functions. Private to this library.
#pragma once

#include "engine/script/Machine.h"

namespace vandrel::lua {

// "Class.member", as script errors open.
std::string SubjectOf(const Member& member);

// The Lua function that calls a described function, or the overload that fits its arguments best.
void PushFunction(Machine& machine, lua_State* L, const Member& member);

// A Lua function that calls a native callback.
void PushCallback(Machine& machine, lua_State* L, Value callback);

} // namespace vandrel::lua
