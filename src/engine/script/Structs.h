// Value types as scripts hold them: plain tables of their fields that share one metatable per type, so that a field
// costs what a table's field costs. Private to this library.
//
// A struct takes this form when its described fields are numbers or booleans that scripts may see, and cover all of
// it; any other struct lives in a box. Handing a table to native code copies it.
#pragma once

#include "engine/script/Machine.h"

namespace vandrel::lua {

// Null for a struct that lives in a box, and for what is no struct.
const Shape* ShapeOf(Machine& machine, lua_State* L, const Type& type);

// For MetatableOf: the metatable, in the registry, that the shape's tables share. Before this, nothing may be pushed.
void AdoptMetatable(Machine& machine, lua_State* L, const Shape& shape, int metatable);

// The shape whose metatable the table at `index` has, or null.
const Shape* ShapeAt(Machine& machine, lua_State* L, int index);

void PushStruct(Machine& machine, lua_State* L, const Shape& shape, const void* value);

// Pushes a struct's fields, in order, and gives their count.
int PushFields(lua_State* L, const Shape& shape, const void* value);

// Pushes a field of the table at `index`, which has the shape's metatable: what it holds, or the field's default.
void PushField(lua_State* L, int index, const Shape& shape, const Member& field);

// Writes a struct's fields into the table at `index`.
void StoreStruct(lua_State* L, int index, const Shape& shape, const void* value);

// Fills `place`, which holds the type's default, from a table of this shape or a plain one. Throws what was wrong.
void ReadStruct(Machine& machine, lua_State* L, int index, const Shape& shape, void* place);

// A field's value at `index` into its place in the struct at `value`; false, with nothing said, when it is not a scalar
// of the field's kind or does not fit.
bool ReadScalar(lua_State* L, int index, const Shape::Slot& slot, void* value);

// The same for a table of exactly this shape whose fields are all in order; false, with nothing said, otherwise.
bool ReadStructQuietly(lua_State* L, int index, const Shape& shape, void* place);

} // namespace vandrel::lua
