/*
 * Settles whether a described function can be called from raw stack values, and does the rarer
 * half of reading them and of pushing results. ReadsDirectly and TakesDirectly judge the parameter
 * types, and Callee lays out one step for each parameter; ReadRawRarely then judges the actual
 * argument, where false leaves it to the general way. On the way back, PushValueResult deals with
 * shapes and objects and leaves the rest to PushResult.
 */
#include "engine/script/Direct.h"

#include "engine/script/Marshal.h"
#include "engine/script/Structs.h"

#include <algorithm>

namespace vandrel::lua {
namespace {

// The upper bound is exclusive because a power of two is exact in a double, while the greatest
// 64-bit integer is not. One signed byte takes -128 to 127, one unsigned byte 0 to 255; NaN fails
// the comparisons and is refused.
bool IsWholeInRange(const Type& type, double whole)
{
    const int bits = static_cast<int>(type.operations->size * 8);
    if (type.isSigned)
        return whole >= -std::ldexp(1.0, bits - 1) && whole < std::ldexp(1.0, bits - 1);
    return whole >= 0 && whole < std::ldexp(1.0, bits);
}

} // namespace

bool ReadsDirectly(Machine& machine, lua_State* L, const Type& type)
{
    switch (type.kind) {
    case Kind::Bool:
    case Kind::Integer:
    case Kind::Enum:
    case Kind::Float:
    case Kind::String:
    case Kind::Class:
    case Kind::Type:
    case Kind::Any: return true;
    case Kind::Struct: return ShapeOf(machine, L, type) != nullptr;
    default: return false;
    }
}

bool TakesDirectly(Machine& machine, lua_State* L, const Function& function)
{
    return function.direct && std::ranges::all_of(function.parameters, [&](const Type* parameter) {
               return ReadsDirectly(machine, L, *parameter);
           });
}

Callee::Callee(Machine& machine, lua_State* L, const Member& member, bool isDirect)
    : machine(&machine), member(&member), direct(isDirect ? &member.overloads.front() : nullptr),
      result(direct ? ShapeOf(machine, L, *direct->result) : nullptr), count(0), steps{}
{
    if (direct)
        for (const Type* parameter : direct->parameters)
            steps[count++] = StepOf(*parameter);
}

bool ReadRawRarely(Machine& machine, lua_State* L, int index, const Type& type, RawArgument& raw, std::byte* room,
                   RawArguments& all)
{
    switch (type.kind) {
    case Kind::Any:
        if (const Box* box = BoxAt(L, index)) { // read in place, for the stack keeps the box until the call returns
            raw.place = &box->value;
            return true;
        }
        // With two such parameters and the plain arguments 1 and 2, the 1 takes the only room and
        // the 2 is refused.
        if (all.isAnyTaken)
            return false;
        raw.place = new (all.anyRoom) Value(ReadAnything(machine, L, index));
        all.isAnyTaken = true;
        return true;
    case Kind::Integer:
    case Kind::Enum:
        // 3.7 becomes 3. As lua_tonumber gives 0 for what is no number, a 0 counts only from a
        // real number: the string "12" is read here, "0" is not.
        raw.number = std::trunc(lua_tonumber(L, index));
        if (raw.number == 0 && lua_type(L, index) != LUA_TNUMBER)
            return false;
        return IsWholeInRange(type, raw.number);
    case Kind::String: raw.text.data = lua_tolstring(L, index, &raw.text.size); return raw.text.data != nullptr;
    case Kind::Type:
        raw.place = lua_istable(L, index) ? TypeAt(machine, L, index) : nullptr;
        return raw.place != nullptr;
    case Kind::Struct: {
        const Shape* shape = ShapeOf(machine, L, type);
        type.operations->construct(room);
        raw.place = room;
        return shape && ReadStructQuietly(L, index, *shape, room);
    }
    default: return false;
    }
}

int PushValueResult(Machine& machine, lua_State* L, const Value& result, int objects, const Shape* shape)
{
    if (shape)
        return PushStruct(machine, L, *shape, result.Address()), 1;
    if (result.GetKind() == Kind::Class)
        return PushObject(machine, L, result.Unchecked<RefBase>(), objects), 1;
    return PushResult(machine, L, result);
}

int PushResult(Machine& machine, lua_State* L, const Value& result)
{
    if (!result.HasValue())
        return 0;
    if (result.GetKind() != Kind::Tuple) {
        Push(machine, L, result);
        return 1;
    }
    const std::vector<TuplePart>& parts = result.GetType().parts;
    // Lua promises a C function only LUA_MINSTACK free slots, which a wide tuple could exceed.
    luaL_checkstack(L, static_cast<int>(parts.size()) + LUA_MINSTACK, "too many results");
    for (const TuplePart& part : parts)
        Push(machine, L, *part.type, part.locate(result.Address()));
    return static_cast<int>(parts.size());
}

} // namespace vandrel::lua
