// Described types as scripts see them: class tables, and the metatables of objects and values, which learn their
// members one by one as scripts name them. The top layer of the binding, above the calls (Calls.h) and the values
// (Values.h), which it gives its Upcalls. Private to this library.
#pragma once

#include "engine/script/Machine.h"

namespace vandrel::lua {

// What the layers below may ask of this one.
const Upcalls& ClassUpcalls();

// Made on first use.
void PushClassTable(Machine& machine, lua_State* L, const Type& type);

// Makes a global of every type that is described for scripts.
void BindRegisteredTypes(Machine& machine, lua_State* L);

} // namespace vandrel::lua
