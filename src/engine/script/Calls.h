// Described functions and members as Lua functions: the calls layer of the binding, above the values (Values.h) and
// below the classes (Classes.h). Private to this library.
//
// A call takes one of two ways. The direct way reads each argument into its raw form and calls the function's typed
// thunk (Function::direct), with no Value on the way; a text parameter that takes a std::string still makes one. It is
// taken when the function has one form and the arguments are exactly what its parameters take. The general way reads
// Values, converts, fills in defaults, chooses an overload and explains what it refuses; it is the only way that
// words an error, so every message is the same whichever way a call set out on.
#pragma once

#include "engine/script/Values.h"

namespace vandrel::lua {

// The first upvalue of the Lua functions that call a described member: what a call needs, in one place.
struct Callee {
    Callee(Machine& machine, lua_State* L, const Member& member, bool isDirect);

    Machine* machine;
    const Member* member;
    const Function* direct; // the one overload, when it may take the direct way as the arguments suit it
    const Shape* result;    // of the direct way, when it gives a value type
    uint8_t count;          // of its parameters
    Step steps[Function::kMostParameters];
};

// Where the direct way reads a call's arguments, on the native stack.
struct RawArguments {
    RawArgument raw[Function::kMostParameters];
    RawRoom rooms;
};

// Whether the function may take the direct way: it has a thunk for it, and each parameter a raw form.
bool TakesDirectly(Machine& machine, lua_State* L, const Function& function);

// Parameter i comes from stack index first + i.
inline bool ReadRawArguments(const Callee& callee, lua_State* L, int first, RawArguments& arguments)
{
    for (int i = 0; i < callee.count; ++i)
        if (!ReadRaw(*callee.machine, L, first + i, callee.steps[i], arguments.raw[i], arguments.rooms.structs[i],
                     arguments.rooms))
            return false;
    return true;
}

// Where the Lua functions of the binding that may give an object keep the weak table of objects.
constexpr int kObjectsUpvalue = lua_upvalueindex(2);

// Pushes what a direct call gave as a Value: a value type of the shape, an object, or anything else, from the member.
int PushValueResult(Machine& machine, lua_State* L, const Value& result, int objects, const Shape* shape,
                    const Member* from);

// Calls, and pushes the results. `objects` as for PushObject; `shape` is that of the result, when it is a value type;
// `from` is the member called, as for Push.
// Kept in line, where the compiler would not always keep it, for it is most of what a property's read does.
[[gnu::always_inline]] inline int CallDirectly(Machine& machine, lua_State* L, const Function& function,
                                               const RawArgument* arguments, int objects = 0,
                                               const Shape* shape = nullptr, const Member* from = nullptr)
{
    RawResult result;
    function.direct(function.target, arguments, result);
    switch (result.form) {
    case RawResult::Form::None: return 0;
    case RawResult::Form::Number: lua_pushnumber(L, result.number); return 1;
    case RawResult::Form::Boolean: lua_pushboolean(L, result.boolean); return 1;
    case RawResult::Form::Text: PushNativeText(L, result.text); return 1;
    case RawResult::Form::Object: return PushObject(machine, L, result.object, objects), 1;
    case RawResult::Form::Value: return PushValueResult(machine, L, result.value, objects, shape, from);
    }
    return 0;
}

// The general way of a call, with its arguments on the stack. Pushes the results, or the fields of a value result when
// `fields` is its shape.
int CallGenerally(Machine& machine, const Member& member, lua_State* L, const Shape* fields = nullptr);

// The Lua function that calls a described function, or the overload that fits its arguments best.
void PushFunction(Machine& machine, lua_State* L, const Member& member);

// A Lua function that calls a native callback, whose errors name `from` when a member gave it.
void PushCallback(Machine& machine, lua_State* L, Value callback, const Member* from);

// ---- Fields and properties, of the object or struct at stack index 1

// What a read or a write of the member needs to know once, to take the direct way when the value suits it.
KnownMember KnowMember(Machine& machine, lua_State* L, const Member& member);

int PushMemberGenerally(Machine& machine, lua_State* L, const Member& member);

// Only for __index, which has the objects at kObjectsUpvalue.
inline int PushMember(Machine& machine, lua_State* L, const KnownMember& known)
{
    const Member& member = *known.member;
    if (!known.getsDirectly)
        return PushMemberGenerally(machine, L, member);
    if (member.isStatic)
        return CallDirectly(machine, L, member.getter, nullptr, kObjectsUpvalue, known.shape, &member);
    RawArguments arguments;
    if (!ReadRaw(machine, L, 1, known.self, arguments.raw[0], arguments.rooms.structs[0], arguments.rooms))
        return PushMemberGenerally(machine, L, member);
    if (member.form == Member::Form::Property)
        return CallDirectly(machine, L, member.getter, arguments.raw, kObjectsUpvalue, known.shape, &member);
    const void* place = member.Address(arguments.raw[0].object); // a number or boolean field of an object
    if (member.type->kind == Kind::Bool)
        lua_pushboolean(L, *static_cast<const bool*>(place));
    else
        lua_pushnumber(L, member.type->ReadNumber(place));
    return 1;
}

// Writes the value at `valueIndex`, the direct way when `known` allows it and the value suits it. Throws what was
// wrong.
void SetMember(Machine& machine, lua_State* L, const KnownMember& known, int valueIndex);
void SetMemberGenerally(Machine& machine, lua_State* L, const Member& member, int valueIndex);

// Writes a field that a value table lacks, as scripts write any field: into the table, converted.
void SetFieldOfValueTable(Machine& machine, lua_State* L, const Member& field, int keyIndex, int valueIndex);

} // namespace vandrel::lua
