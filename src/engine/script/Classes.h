// Described types as scripts see them: class tables, and the metatables of their values. Private to this library.
#pragma once

#include "engine/script/Machine.h"

namespace vandrel::lua {

// The nearest member of that name that scripts may see.
const Member* FindForScripts(const Type& type, std::string_view name);

// Both are made on first use, and learn their members one by one as scripts ask for them.
void PushClassTable(Machine& machine, lua_State* L, const Type& type);
int MetatableOf(Machine& machine, lua_State* L, const Type& type);

// Makes a global of every type that is described for scripts.
void BindRegisteredTypes(Machine& machine, lua_State* L);

// Locks the metatable on top of the stack against scripts, and gives it a finaliser where its boxes need one.
void SealMetatable(Machine& machine, lua_State* L, bool needsFinaliser);

} // namespace vandrel::lua
