// Value types as scripts hold them: plain tables of their fields that share one metatable per type, so that a field
// costs what a table's field costs. Part of the values layer (Values.h). Private to this library.
//
// A struct takes this form when its described fields are numbers or booleans that scripts may see, and cover all of
// it; any other struct lives in a box. Handing a table to native code copies it. A table of the type that lacks one of
// its fields is refused, on every way, as one whose field holds something else; a plain table of some of the fields
// is converted by the general way, which keeps the defaults of the rest.
#pragma once

#include "engine/script/Values.h"

namespace vandrel::lua {

// Null for a struct that lives in a box, and for what is no struct. The first call for a type makes its shape, and
// has the classes make the metatable.
const Shape* ShapeOf(Machine& machine, lua_State* L, const Type& type);

// For the classes, as they make a value type's metatable: gives the shape its metatable, with __index already in it,
// before the metatable's own functions, which take values of the shape, are made.
void AdoptMetatable(Machine& machine, lua_State* L, Shape& shape, int metatable);

// The shape whose metatable the table at `index` has, or null.
const Shape* ShapeAt(Machine& machine, lua_State* L, int index);

// Whether the value at `index` has the shape's metatable, whatever that metatable's __metatable says.
bool IsOfShape(lua_State* L, int index, const Shape& shape);

void PushValueTable(lua_State* L, const Shape& shape, const void* value);

// Pushes a struct's fields, in order, and gives their count.
int PushFields(lua_State* L, const Shape& shape, const void* value);

// Pushes a field of the table at `index`, which has the shape's metatable: what it holds, which is nil where it lacks
// the field, as for any table.
void PushField(lua_State* L, int index, const Shape& shape, const Member& field);

// Writes a struct's fields into the table at `index`.
void StoreInValueTable(lua_State* L, int index, const Shape& shape, const void* value);

// Fills `place`, which holds the type's default, from a table of this shape or a plain one. Throws what was wrong,
// naming the field.
void ReadValueTable(Machine& machine, lua_State* L, int index, const Shape& shape, void* place);

// The raw forms, as ReadRaw reads them (Values.h): false, with nothing said, for what the general way has to look at.
// A field's value at `index` into its place in the struct at `value`: a number by the number rule, or a boolean, and
// never nil. A float of four bytes, which most fields are, is read in line.
bool ReadRawFieldOutOfLine(lua_State* L, int index, const Shape::Slot& slot, void* value);
inline bool ReadRawField(lua_State* L, int index, const Shape::Slot& slot, void* value)
{
    if (double number = 0; slot.isSingle && ReadNumber(L, index, number))
        return FitsSingle(number) && (*static_cast<float*>(slot.In(value)) = static_cast<float>(number), true);
    return ReadRawFieldOutOfLine(L, index, slot, value);
}

// A table of exactly this shape, into `place`, which need hold nothing yet.
bool ReadRawValueTable(lua_State* L, int index, const Shape& shape, void* place);

} // namespace vandrel::lua
