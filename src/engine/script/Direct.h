// The direct way of a call: arguments read from the Lua stack straight into their plain forms, and a described
// function's typed thunk, with no Value on the way and nothing on the heap. What it cannot read it leaves to the
// general way, which converts, fills in defaults, chooses overloads and explains what it refuses. Private to this
// library.
#pragma once

#include "engine/script/Machine.h"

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

// False, with nothing said, for what the general way has to look at.
bool ReadRaw(Machine& machine, lua_State* L, int index, const Type& type, RawArgument& raw, std::byte* room,
             RawArguments& all);

// Parameter i comes from stack index first + i.
bool ReadRawArguments(Machine& machine, lua_State* L, const Function& function, int first, RawArguments& arguments);

// Calls, and pushes the results; a tuple gives several.
int CallDirectly(Machine& machine, lua_State* L, const Function& function, const RawArgument* arguments);
int PushResult(Machine& machine, lua_State* L, const Value& result);

} // namespace vandrel::lua
