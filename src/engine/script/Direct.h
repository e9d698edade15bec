// The direct way of a call: arguments read from the Lua stack straight into their plain forms, and a described
// function's typed thunk, with no Value on the way and nothing on the heap. What it cannot read it leaves to the
// general way, which converts, fills in defaults, chooses overloads and explains what it refuses. Private to this
// library.
#pragma once

#include "engine/script/Marshal.h"
#include "engine/script/Structs.h"

namespace vandrel::lua {

// Where the direct way keeps what it has read, with nothing on the heap. A parameter that takes any value is given
// the Value in the userdata of an object or a boxed struct itself, and the one Value here for anything else.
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

// How the direct way reads one parameter: what it needs of the parameter's type, side by side, so that a call does
// not go looking for it through the type.
struct Step {
    Kind kind;
    bool isSingle;  // a float of four bytes, which a number must fit
    uint32_t depth; // of a class in its lineage, where an object of it or of a class derived from it has it too
    const Type* type;
};

inline Step StepOf(const Type& type)
{
    return {type.kind, type.operations->size == sizeof(float), static_cast<uint32_t>(type.lineage.size() - 1), &type};
}

// False, with nothing said, for what the general way has to look at. Objects, floats and booleans, which most
// arguments are, are read here; the other kinds out of line.
inline bool ReadRaw(Machine& machine, lua_State* L, int index, const Step& step, RawArgument& raw, std::byte* room,
                    RawArguments& all)
{
    switch (step.kind) {
    case Kind::Class: {
        const Box* box = BoxAt(L, index);
        raw.object = box ? box->value.AsObject() : nullptr;
        if (!raw.object)
            return false;
        const std::vector<const Type*>& lineage = raw.object->GetType().lineage;
        return step.depth < lineage.size() && lineage[step.depth] == step.type;
    }
    case Kind::Float:
        raw.number = lua_tonumber(L, index); // 0 for what is no number
        if (raw.number == 0 && lua_type(L, index) != LUA_TNUMBER)
            return false;
        return !step.isSingle || std::abs(raw.number) <= std::numeric_limits<float>::max();
    case Kind::Bool: raw.boolean = lua_toboolean(L, index); return lua_type(L, index) == LUA_TBOOLEAN;
    default: return ReadRawRarely(machine, L, index, *step.type, raw, room, all);
    }
}

inline bool ReadRaw(Machine& machine, lua_State* L, int index, const Type& type, RawArgument& raw, std::byte* room,
                    RawArguments& all)
{
    return ReadRaw(machine, L, index, StepOf(type), raw, room, all);
}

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

// Parameter i comes from stack index first + i.
inline bool ReadRawArguments(const Callee& callee, lua_State* L, int first, RawArguments& arguments)
{
    for (int i = 0; i < callee.count; ++i)
        if (!ReadRaw(*callee.machine, L, first + i, callee.steps[i], arguments.raw[i], arguments.structs[i], arguments))
            return false;
    return true;
}

// Pushes a result; a tuple gives several.
int PushResult(Machine& machine, lua_State* L, const Value& result);

// Where the Lua functions of the binding that may give an object keep the weak table of objects.
constexpr int kObjectsUpvalue = lua_upvalueindex(2);

// Pushes what a direct call gave as a Value: a value type of the shape, an object, or anything else.
int PushValueResult(Machine& machine, lua_State* L, const Value& result, int objects, const Shape* shape);

// Calls, and pushes the results. `objects` as for PushObject; `shape` is that of the result, when it is a value type.
inline int CallDirectly(Machine& machine, lua_State* L, const Function& function, const RawArgument* arguments,
                        int objects = 0, const Shape* shape = nullptr)
{
    RawResult result;
    function.direct(function.target, arguments, result);
    switch (result.form) {
    case RawResult::Form::None: return 0;
    case RawResult::Form::Number: lua_pushnumber(L, result.number); return 1;
    case RawResult::Form::Boolean: lua_pushboolean(L, result.boolean); return 1;
    case RawResult::Form::Text: PushText(L, result.text); return 1;
    case RawResult::Form::Object: return PushObject(machine, L, result.object, objects), 1;
    case RawResult::Form::Value: return PushValueResult(machine, L, result.value, objects, shape);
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
inline int GetMember(Machine& machine, lua_State* L, const KnownMember& known)
{
    const Member& member = *known.member;
    if (!known.getsDirectly)
        return GetMemberAt(machine, L, member);
    if (member.isStatic)
        return CallDirectly(machine, L, member.getter, nullptr, kObjectsUpvalue, known.shape);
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
        return CallDirectly(machine, L, member.getter, arguments.raw, kObjectsUpvalue, known.shape);
    return GetMemberAt(machine, L, member);
}

} // namespace vandrel::lua
