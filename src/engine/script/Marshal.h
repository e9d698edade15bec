// Values between the Lua stack and native code, by their Type. Private to this library. Stack indexes are absolute.
#pragma once

#include "engine/script/Machine.h"

namespace vandrel::lua {

// The one kind of userdata that the binding makes. It holds an object, a struct, a view or a native callback.
struct Box {
    static constexpr uint64_t kMark = 0x76616e6472656c21;

    uint64_t mark = kMark;
    Value value;
};

// Null for any other value, another library's userdata too.
inline Box* BoxAt(lua_State* L, int index)
{
    auto* box = static_cast<Box*>(lua_touserdata(L, index));
    return box && lua_objlen(L, index) == sizeof(Box) && box->mark == Box::kMark ? box : nullptr;
}

void PushBox(lua_State* L, Value value, int metatable);

// The described class whose class table is at `index`, or null.
const Type* TypeAt(Machine& machine, lua_State* L, int index);

// The one userdata of an object, or nil. `objects` is where the weak table of them is, when a function has it at hand
// (an upvalue), and 0 otherwise.
void PushObject(Machine& machine, lua_State* L, const RefBase& reference, int objects = 0);

// Lists and maps become plain tables.
void Push(Machine& machine, lua_State* L, const Type& type, void* value);
void Push(Machine& machine, lua_State* L, const Value& value);

// Fills a place that holds the type's default, or throws what was expected and what came.
void ReadPlace(Machine& machine, lua_State* L, int index, const Type& type, void* place);

// A struct from a plain table of its fields, {x = 1, y = 2}.
void ReadFields(Machine& machine, lua_State* L, int index, const Type& type, void* value);

// A struct's field; what was wrong names the field.
void ReadField(Machine& machine, lua_State* L, int index, const Member& field, void* place);

// Fills an empty value, or throws what was expected and what came.
void ReadAnyKindInto(Machine& machine, lua_State* L, int index, const Type& type, Value& into);
Value Read(Machine& machine, lua_State* L, int index, const Type& type);

// What a parameter that takes any value gets: an object, a struct, a number, a text, a function or table reference.
Value ReadAnything(Machine& machine, lua_State* L, int index);

// The same, with a short way for objects and floats, which most arguments are.
inline void ReadInto(Machine& machine, lua_State* L, int index, const Type& type, Value& into)
{
    if (type.kind == Kind::Float && type.operations->size == sizeof(float)) {
        const double number = lua_tonumber(L, index); // 0 for what is no number
        if (std::abs(number) <= std::numeric_limits<float>::max() && (number != 0 || lua_isnumber(L, index))) {
            into.Emplace<float>(type, static_cast<float>(number));
            return;
        }
    } else if (type.kind == Kind::Class) {
        const Box* box = BoxAt(L, index);
        if (const RefCounted* object = box ? box->value.AsObject() : nullptr; object && object->GetType().IsA(type)) {
            into.Emplace<RefBase>(type, object);
            return;
        }
    }
    ReadAnyKindInto(machine, L, index, type, into);
}

// Sets a native callback to a Lua function, or adds the function to an event.
void BindCallback(Machine& machine, lua_State* L, int index, const Type& type, void* callback);

// For choosing between overloads.
enum class Fit { None, Loose, Close, Exact };
Fit FitOf(Machine& machine, lua_State* L, int index, const Type& type);

// The script's word for what is there: "nil", "string", "destroyed Image".
std::string Describe(Machine& machine, lua_State* L, int index);

} // namespace vandrel::lua
