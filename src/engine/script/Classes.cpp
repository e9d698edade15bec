#include "engine/script/Classes.h"

#include "engine/base/Strings.h"
#include "engine/script/Calls.h"
#include "engine/script/Marshal.h"
#include "engine/script/View.h"

#include <ranges>

namespace vandrel::lua {
namespace {

// The arguments of __index and __newindex, and the upvalue that remembers members by their names.
constexpr int kSelf = 1, kKey = 2, kNewValue = 3;
constexpr int kKnownMembers = lua_upvalueindex(2);

struct Owner {
    Machine* machine;
    const Type* type;
};

std::string SubjectAt(lua_State* L, const Type& type)
{
    return fmt::format("{}.{}", type.name, lua_isstring(L, kKey) ? TextAt(L, kKey) : luaL_typename(L, kKey));
}

const Member* MemberNamedByKey(lua_State* L, const Type& type)
{
    return lua_type(L, kKey) == LUA_TSTRING ? FindForScripts(type, TextAt(L, kKey)) : nullptr;
}

// Pushes what the key stands for, and gives its Lua type: a function, a Member as light userdata, or nil.
int PushMember(Machine& machine, lua_State* L, const Type& type)
{
    lua_pushvalue(L, kKey);
    lua_rawget(L, kKnownMembers);
    if (const int known = lua_type(L, -1); known != LUA_TNIL)
        return known;
    const Member* member = MemberNamedByKey(L, type);
    if (!member)
        return LUA_TNIL;
    if (member->form == Member::Form::Function)
        PushFunction(machine, L, *member);
    else
        lua_pushlightuserdata(L, const_cast<Member*>(member));
    lua_pushvalue(L, kKey);
    lua_pushvalue(L, -2);
    lua_rawset(L, kKnownMembers);
    return lua_type(L, -1);
}

// An object can change its class, as a transform does. True when its userdata has only now been told.
bool CatchUpWithClass(Machine& machine, lua_State* L, const Type& known)
{
    const Box* box = BoxAt(L, kSelf);
    const RefCounted* object = box ? box->value.AsObject() : nullptr;
    if (!object || &object->GetType() == &known)
        return false;
    lua_rawgeti(L, LUA_REGISTRYINDEX, MetatableOf(machine, L, object->GetType()));
    lua_setmetatable(L, kSelf);
    return true;
}

void* SelfFor(lua_State* L, const Member& member)
{
    if (member.isStatic)
        return nullptr;
    const Box* box = BoxAt(L, kSelf);
    if (!box)
        throw Error("it belongs to an object, not to the class");
    if (box->value.GetKind() == Kind::Struct)
        return box->value.Address();
    if (RefCounted* object = box->value.AsObject())
        return object;
    throw Error("the object has been destroyed");
}

void PushValueOf(Machine& machine, lua_State* L, const Member& member)
{
    void* const self = SelfFor(L, member);
    if (member.form != Member::Form::Field)
        Push(machine, L, member.Get(self));
    else if (View::Suits(*member.type) && (member.isStatic || member.owner->kind == Kind::Class))
        View::PushField(machine, L, member, static_cast<RefCounted*>(self));
    else
        Push(machine, L, *member.type, member.Address(self));
}

int Index(lua_State* L)
{
    const auto [machine, type] = ContextOf<Owner>(L);
    const int found = PushMember(*machine, L, *type);
    if (found == LUA_TFUNCTION) {
        if (lua_istable(L, kSelf)) { // a class table keeps its functions, so the next call needs no metamethod
            lua_pushvalue(L, kKey);
            lua_pushvalue(L, -2);
            lua_rawset(L, kSelf);
        }
        return 1;
    }
    if (found == LUA_TNIL) {
        if (CatchUpWithClass(*machine, L, *type)) {
            lua_pushvalue(L, kKey);
            lua_gettable(L, kSelf);
        }
        return 1;
    }
    const auto& member = *static_cast<const Member*>(lua_touserdata(L, -1));
    return machine->Enter(
        L, [&] { return PushValueOf(*machine, L, member), 1; }, [&] { return SubjectAt(L, *type); });
}

int NewIndex(lua_State* L)
{
    const auto [machine, type] = ContextOf<Owner>(L);
    const int found = PushMember(*machine, L, *type);
    if (found == LUA_TNIL && CatchUpWithClass(*machine, L, *type)) {
        lua_settop(L, kNewValue);
        lua_settable(L, kSelf);
        return 0;
    }
    const auto write = [&] {
        if (found == LUA_TNIL)
            throw Error("there is no such member");
        const auto* member = static_cast<const Member*>(lua_touserdata(L, -1));
        if (!member || !member->isWritable)
            throw Error("it is read-only");
        const bool isField = member->form == Member::Form::Field;
        Value value = Read(*machine, L, kNewValue, isField ? *member->type : *member->setter.parameters.back());
        member->Set(SelfFor(L, *member), std::move(value));
        return 0;
    };
    return machine->Enter(L, write, [&] { return SubjectAt(L, *type); });
}

int ToString(lua_State* L)
{
    const auto [machine, type] = ContextOf<Owner>(L);
    const Box* box = BoxAt(L, kSelf);
    const bool hasText = box && (box->value.AsObject() || box->value.GetKind() == Kind::Struct);
    const auto text = [&] { return hasText ? box->value.ToString() : box ? Describe(*machine, L, kSelf) : type->name; };
    return machine->Enter(
        L, [&] { return PushText(L, text()), 1; }, [&] { return type->name; });
}

// Leaves the box empty, not destroyed: another finaliser may still reach it.
int Finalise(lua_State* L)
{
    Box* box = BoxAt(L, kSelf);
    return ContextOf<Machine*>(L)->Enter(
        L, [&] { return box ? Value(std::move(box->value)), 0 : 0; }, [] { return "__gc"; });
}

void PushMetatable(Machine& machine, lua_State* L, const Type& type)
{
    lua_newtable(L);
    PushContext(L, Owner{&machine, &type});
    lua_newtable(L);
    for (const auto& [name, function] :
         {luaL_Reg{"__index", Index}, {"__newindex", NewIndex}, {"__tostring", ToString}}) {
        lua_pushvalue(L, -2);
        lua_pushvalue(L, -2);
        lua_pushcclosure(L, function, 2);
        lua_setfield(L, -4, name);
    }
    lua_pop(L, 2);
}

void RawSet(lua_State* L, int table, std::string_view key)
{
    PushText(L, key);
    lua_insert(L, -2);
    lua_rawset(L, table);
}

// Pushes the table that a dotted name hangs in: the globals, its owner's class table, or a module.
void PushHomeOf(Machine& machine, lua_State* L, std::string_view name)
{
    const size_t dot = name.rfind('.');
    if (dot == name.npos)
        return lua_pushvalue(L, LUA_GLOBALSINDEX);
    const std::string_view ownerName = name.substr(0, dot), key = ownerName.substr(ownerName.rfind('.') + 1);
    PushHomeOf(machine, L, ownerName);
    const int home = lua_gettop(L);
    if (const Type* owner = Types::Find(ownerName)) {
        PushClassTable(machine, L, *owner);
    } else {
        PushText(L, key);
        lua_rawget(L, home);
        if (lua_isnil(L, -1)) {
            lua_newtable(L);
            lua_pushvalue(L, -1);
            RawSet(L, home, key);
        }
    }
    lua_replace(L, home);
    lua_settop(L, home);
}

} // namespace

const Member* FindForScripts(const Type& type, std::string_view name)
{
    for (const Type* level : type.lineage | std::views::reverse)
        for (const Member& member : level->members)
            if (member.name == name && member.Allows(Access::Scripts))
                return &member;
    return nullptr;
}

void PushClassTable(Machine& machine, lua_State* L, const Type& type)
{
    int& reference = machine.classes[&type].classTable;
    if (reference == LUA_NOREF) {
        luaL_checkstack(L, LUA_MINSTACK, "nested too deeply");
        lua_newtable(L);
        for (const Enumerator& enumerator : type.enumerators) {
            lua_pushnumber(L, static_cast<double>(enumerator.value));
            lua_setfield(L, -2, enumerator.name.c_str());
        }
        PushMetatable(machine, L, type);
        lua_setmetatable(L, -2);
        machine.typeOfClassTable[lua_topointer(L, -1)] = &type;
        reference = luaL_ref(L, LUA_REGISTRYINDEX);
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, reference);
}

int MetatableOf(Machine& machine, lua_State* L, const Type& type)
{
    int& reference = machine.classes[&type].metatable;
    if (reference != LUA_NOREF)
        return reference;
    luaL_checkstack(L, LUA_MINSTACK, "nested too deeply");
    PushMetatable(machine, L, type);
    SealBoxMetatable(machine, L, !type.isTrivial);
    for (const Member& member : type.members) {
        if (member.name.starts_with("__") && member.Allows(Access::Scripts)) {
            PushFunction(machine, L, member);
            lua_setfield(L, -2, member.name.c_str());
        }
    }
    return reference = luaL_ref(L, LUA_REGISTRYINDEX);
}

void BindRegisteredTypes(Machine& machine, lua_State* L)
{
    lua_newtable(L);
    lua_newtable(L);
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    machine.objects = luaL_ref(L, LUA_REGISTRYINDEX);

    for (const Type* type : Types::Registered()) {
        if (!type->isGlobal)
            continue;
        PushHomeOf(machine, L, type->name);
        PushClassTable(machine, L, *type);
        RawSet(L, lua_gettop(L) - 1, std::string_view(type->name).substr(type->name.rfind('.') + 1));
        lua_pop(L, 1);
    }
}

void SealBoxMetatable(Machine& machine, lua_State* L, bool needsFinaliser)
{
    lua_pushboolean(L, false);
    lua_setfield(L, -2, "__metatable");
    if (!needsFinaliser)
        return;
    PushContext(L, &machine);
    lua_pushcclosure(L, Finalise, 1);
    lua_setfield(L, -2, "__gc");
}

} // namespace vandrel::lua
