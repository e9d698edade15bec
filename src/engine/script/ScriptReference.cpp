/*
 * Calls Lua functions and works on Lua tables from native code, through a shared anchor that
 * pushes the referenced value onto the stack. Table access goes through WithTable, which throws on
 * failure, while Invoke logs a failure and answers false. Both hold their own copy of the anchor
 * while Lua runs.
 */
#include "engine/script/ScriptReference.h"

#include "engine/script/Values.h"

namespace vandrel {
namespace {

// Runs `work` with the table on top of the stack.
template <class Work>
void WithTable(const std::shared_ptr<lua::Anchor> anchor, Work work)
{
    if (!anchor || !anchor->IsAlive())
        throw Error("the script table is gone");
    const auto failure = anchor->machine->Protect([&](lua_State* L) {
        anchor->Push(L);
        work(*anchor->machine, L);
    });
    if (failure)
        throw Error(failure->message);
}

} // namespace

const void* ScriptReference::Identity() const
{
    return anchor && anchor->IsAlive() ? anchor->identity : nullptr;
}

bool ScriptFunction::Invoke(std::span<const Value> arguments, Value& result) const
{
    if (!*this)
        return false;
    // A callee that clears this reference resets `anchor`, so from here on the copy is used.
    const std::shared_ptr<lua::Anchor> callee = anchor;
    return callee->machine->ProtectAndLog([&](lua_State* L) {
        luaL_checkstack(L, static_cast<int>(arguments.size()) + LUA_MINSTACK, "too many arguments");
        callee->Push(L);
        for (const Value& argument : arguments)
            lua::Push(*callee->machine, L, argument);
        lua_call(L, static_cast<int>(arguments.size()), 1);
        // The wanted type comes as a default already in `result`. A nil, which lua_call also
        // supplies when the function returns nothing, leaves that default standing.
        if (result.HasValue() && !lua_isnil(L, -1))
            result = lua::Read(*callee->machine, L, lua_gettop(L), result.GetType());
    });
}

void ScriptTable::Set(const Value& key, const Value& value) const
{
    WithTable(anchor, [&](lua::Machine& machine, lua_State* L) {
        lua::Push(machine, L, key);
        lua::Push(machine, L, value);
        // Key and value lie above the table, which puts it at -3. This pops both and may run a
        // __newindex.
        lua_settable(L, -3);
    });
}

int ScriptTable::Length() const
{
    int length = 0;
    // lua_objlen gives the raw length and asks no metamethod.
    WithTable(anchor, [&](lua::Machine&, lua_State* L) { length = static_cast<int>(lua_objlen(L, -1)); });
    return length;
}

Value ScriptTable::Get(const Value& key, const Type& type) const
{
    Value value;
    WithTable(anchor, [&](lua::Machine& machine, lua_State* L) {
        lua::Push(machine, L, key);
        lua_gettable(L, -2);
        // The value has taken the key's place on top; Read wants an absolute index, hence
        // lua_gettop and not -1.
        value = lua::Read(machine, L, lua_gettop(L), type);
    });
    return value;
}

Value ScriptTable::As(const Type& type) const
{
    Value value;
    WithTable(anchor, [&](lua::Machine& machine, lua_State* L) { value = lua::Read(machine, L, lua_gettop(L), type); });
    return value;
}

} // namespace vandrel
