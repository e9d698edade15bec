// The direct way of a call: arguments read from the Lua stack straight into their plain forms, and a described
// function's typed thunk, with no Value on the way and nothing on the heap. What it cannot read it leaves to the
// general way, which converts, fills in defaults, chooses overloads and explains what it refuses. Private to this
// library.
#pragma once

#include "engine/script/Marshal.h"

namespace vandrel::lua {

// The first upvalue of the Lua functions that call a described member.
struct Callee {
    Machine* machine;
    const Member* member;
    bool isDirect; // may take the direct way, when the arguments suit it
};

// Where the direct way keeps what it has read, with nothing on the heap. A parameter that takes any value is given
// the one Value.
struct RawArguments {
    RawArgument raw[Function::kMostParameters];
    alignas(std::max_align_t) std::byte structs[Function::kMostParameters][Value::kInlineSize];
    ~RawArguments()
    {
        if (isAnyTaken)
            Any().~Value();
    }

    Value& Any() { return *std::launder(reinterpret_cast<Value*>(anyRoom)); }

    alignas(Value) std::byte anyRoom[sizeof(Value)];
    bool isAnyTaken = false;
};

// The parameter kinds that the direct way reads without help.
bool ReadsDirectly(Machine& machine, lua_State* L, const Type& type);
bool TakesDirectly(Machine& machine, lua_State* L, const Function& function);

bool ReadRawRarely(Machine& machine, lua_State* L, int index, const Type& type, RawArgument& raw, std::byte* room,
                   RawArguments& all);

// False, with nothing said, for what the general way has to look at. Objects, floats and booleans, which most
// arguments are, are read here; the other kinds out of line.
inline bool ReadRaw(Machine& machine, lua_State* L, int index, const Type& type, RawArgument& raw, std::byte* room,
                    RawArguments& all)
{
    if (type.kind == Kind::Class) {
        const Box* box = BoxAt(L, index);
        raw.object = box ? box->value.AsObject() : nullptr;
        return raw.object && raw.object->GetType().IsA(type);
    }
    if (type.kind == Kind::Float) {
        raw.number = lua_tonumber(L, index); // 0 for what is no number
        if (raw.number == 0 && lua_type(L, index) != LUA_TNUMBER)
            return false;
        return type.operations->size != sizeof(float) || std::abs(raw.number) <= std::numeric_limits<float>::max();
    }
    if (type.kind == Kind::Bool) {
        raw.boolean = lua_toboolean(L, index);
        return lua_type(L, index) == LUA_TBOOLEAN;
    }
    return ReadRawRarely(machine, L, index, type, raw, room, all);
}

// Parameter i comes from stack index first + i.
inline bool ReadRawArguments(Machine& machine, lua_State* L, const Function& function, int first,
                             RawArguments& arguments)
{
    for (size_t i = 0; i < function.parameters.size(); ++i)
        if (!ReadRaw(machine, L, first + static_cast<int>(i), *function.parameters[i], arguments.raw[i],
                     arguments.structs[i], arguments))
            return false;
    return true;
}

// Pushes a result; a tuple gives several.
int PushResult(Machine& machine, lua_State* L, const Value& result);

// Where the Lua functions of the binding that may give an object keep the weak table of objects.
constexpr int kObjectsUpvalue = lua_upvalueindex(2);

// Calls, and pushes the results. `objects` as for PushObject.
inline int CallDirectly(Machine& machine, lua_State* L, const Function& function, const RawArgument* arguments,
                        int objects = 0)
{
    RawResult result;
    function.direct(function.target, arguments, result);
    switch (result.form) {
    case RawResult::Form::None: return 0;
    case RawResult::Form::Number: lua_pushnumber(L, result.number); return 1;
    case RawResult::Form::Boolean: lua_pushboolean(L, result.boolean); return 1;
    case RawResult::Form::Text: PushText(L, result.text); return 1;
    case RawResult::Form::Value:
        if (result.value.GetKind() == Kind::Class)
            return PushObject(machine, L, result.value.Unchecked<RefBase>(), objects), 1;
        return PushResult(machine, L, result.value);
    }
    return 0;
}

// A number or boolean field of an object, which the direct way reads in place.
inline bool IsDirectField(const Member& member)
{
    const Kind kind = member.type->kind;
    return !member.isStatic && member.owner->kind == Kind::Class &&
           (kind == Kind::Float || kind == Kind::Integer || kind == Kind::Enum || kind == Kind::Bool);
}

// The general way to push a field or property of the object or struct at stack index 1 (Calls.cpp).
int GetMemberAt(Machine& machine, lua_State* L, const Member& member);

// The same, the direct way where the member and the object allow it. Only for __index, which has the objects.
inline int GetMember(Machine& machine, lua_State* L, const Member& member, bool isDirect)
{
    if (!isDirect)
        return GetMemberAt(machine, L, member);
    if (member.isStatic)
        return CallDirectly(machine, L, member.getter, nullptr, kObjectsUpvalue);
    RawArguments arguments;
    if (member.form == Member::Form::Field) {
        if (!ReadRaw(machine, L, 1, *member.owner, arguments.raw[0], arguments.structs[0], arguments))
            return GetMemberAt(machine, L, member);
        const void* place = member.Address(arguments.raw[0].object);
        if (member.type->kind == Kind::Bool)
            lua_pushboolean(L, *static_cast<const bool*>(place));
        else
            lua_pushnumber(L, member.type->ReadNumber(place));
        return 1;
    }
    if (ReadRaw(machine, L, 1, *member.getter.parameters.front(), arguments.raw[0], arguments.structs[0], arguments))
        return CallDirectly(machine, L, member.getter, arguments.raw, kObjectsUpvalue);
    return GetMemberAt(machine, L, member);
}

} // namespace vandrel::lua
