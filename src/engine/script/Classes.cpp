#include "engine/script/Classes.h"

#include "engine/base/Strings.h"
#include "engine/script/Calls.h"
#include "engine/script/CallsWithFields.h"
#include "engine/script/ValueTables.h"

namespace vandrel::lua {
namespace {

// The arguments of __index and __newindex.
constexpr int kSelf = 1, kKey = 2, kNewValue = 3;

struct Owner {
    Machine* machine;
    const Type* type;
    MemberCache* cache;
    bool isClassTable;
    bool hasValueSetters; // then __newindex is in Lua (CallsWithFields.h), and NewIndex below has kValueSetters
    const Shape* value;   // of a value type, whose metatable scripts can reach and so hand anything as self
};

constexpr int kValueSetters = lua_upvalueindex(2); // by a value type's metatable, the table of its setters

std::string SubjectAt(lua_State* L, const Type& type)
{
    return fmt::format("{}.{}", type.name, lua_isstring(L, kKey) ? TextAt(L, kKey) : luaL_typename(L, kKey));
}

const Member* MemberNamedByKey(lua_State* L, const Type& type)
{
    return lua_type(L, kKey) == LUA_TSTRING ? FindForScripts(type, TextAt(L, kKey)) : nullptr;
}

// The entry of a key that scripts have named before.
const KnownMember* Known(lua_State* L, const MemberCache& cache)
{
    const char* key = lua_tolstring(L, kKey, nullptr); // which makes a number key a text, and no member's name
    return key ? cache.Find(key) : nullptr;
}

// The metatable of an object's class, or of a class table, is sealed, so its closures see only their own userdata or
// table. A value type's metatable is open: its closures take nothing but a table of the type.
bool TakesSelf(lua_State* L, const Owner& owner)
{
    return !owner.value || SelfOf(*owner.machine, L, kSelf, *owner.type).shape == owner.value;
}

[[noreturn]] void RefuseSelf(lua_State* L, const Owner& owner)
{
    Refuse(*owner.machine, L, kSelf, *owner.type, "self");
}

// An object can change its class, as a transform turns into a rectangle. True when its userdata has only now been
// given the metatable of the class that it has now.
bool CatchUpWithClass(Machine& machine, lua_State* L, const Type& known)
{
    const Self self = SelfOf(machine, L, kSelf, known);
    if (self.is != Self::Is::Object || &self.object->GetType() == &known)
        return false;
    lua_rawgeti(L, LUA_REGISTRYINDEX, MetatableOf(machine, L, self.object->GetType()));
    lua_setmetatable(L, kSelf);
    return true;
}

// Made aside and published last, so that a finaliser that learns members meanwhile, of this class or of any other,
// changes nothing here; what it learnt first is kept.
KnownMember Learn(Machine& machine, lua_State* L, MemberCache& cache, const Member& member)
{
    KnownMember entry = KnowMember(machine, L, member);
    if (member.form == Member::Form::Function) {
        PushFunction(machine, L, member);
        entry.function = luaL_ref(L, LUA_REGISTRYINDEX);
    }
    const char* key = TextAt(L, kKey).data();
    if (const KnownMember* earlier = cache.Find(key)) {
        machine.Unreference(entry.function);
        return *earlier;
    }
    lua_pushvalue(L, kKey);
    luaL_ref(L, LUA_REGISTRYINDEX); // so that no other text takes its address
    cache.Add(key, entry);
    return entry;
}

// A key that the cache does not know: learns its member and pushes it, or pushes nil.
int LearnAndPush(lua_State* L, const Owner& owner)
{
    const auto [machine, type, cache, isClassTable, hasValueSetters, value] = owner;
    const Member* member = MemberNamedByKey(L, *type);
    if (!member) {
        if (CatchUpWithClass(*machine, L, *type))
            lua_gettable(L, kSelf);
        else
            lua_pushnil(L);
        return 1;
    }
    if (isClassTable && !member->isStatic && member->form != Member::Form::Function)
        throw Error("it belongs to an object, not to the class");
    const KnownMember entry = Learn(*machine, L, *cache, *member);
    if (entry.function == LUA_NOREF)
        return PushMember(*machine, L, entry);
    lua_rawgeti(L, LUA_REGISTRYINDEX, entry.function);
    if (isClassTable) { // a class table keeps its functions, so the next call needs no metamethod
        lua_pushvalue(L, kKey);
        lua_pushvalue(L, -2);
        lua_rawset(L, kSelf);
    }
    return 1;
}

int Index(lua_State* L)
{
    const Owner& owner = ContextOf<Owner>(L);
    if (!TakesSelf(L, owner))
        return owner.machine->Enter(
            L, [&]() -> int { RefuseSelf(L, owner); }, [&] { return SubjectAt(L, *owner.type); });
    const KnownMember* found = Known(L, *owner.cache);
    if (found && found->function != LUA_NOREF) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, found->function);
        return 1;
    }
    if (!found)
        return owner.machine->Enter(
            L, [&] { return LearnAndPush(L, owner); }, [&] { return SubjectAt(L, *owner.type); });
    const KnownMember entry = *found;
    return owner.machine->Enter(
        L, [&] { return PushMember(*owner.machine, L, entry); }, [&] { return SubjectAt(L, *owner.type); });
}

// Lets the Lua __newindex find a value type's setter from now on.
void LearnValueSetter(lua_State* L, const Owner& owner, const Member& member)
{
    const Shape* shape = owner.hasValueSetters ? ValueSetterShape(*owner.machine, L, member) : nullptr;
    if (!shape)
        return;
    lua_rawgeti(L, LUA_REGISTRYINDEX, shape->metatable);
    lua_rawget(L, kValueSetters);
    if (lua_istable(L, -1)) { // it is, for every member of the class
        lua_pushvalue(L, kKey);
        PushValueSetter(*owner.machine, L, member);
        lua_rawset(L, -3);
    }
    lua_pop(L, 1);
}

int Assign(lua_State* L, const Owner& owner)
{
    const auto [machine, type, cache, isClassTable, hasValueSetters, value] = owner;
    const Member* member = MemberNamedByKey(L, *type);
    if (!member)
        throw Error("there is no such member");
    if (member->form == Member::Form::Function || !member->isWritable)
        throw Error("it is read-only");
    if (isClassTable && !member->isStatic)
        throw Error("it belongs to an object, not to the class");
    if (member->form == Member::Form::Field && value) // one that the table lacks
        return SetFieldOfValueTable(*machine, L, *member, kKey, kNewValue), 0;
    const KnownMember entry = Learn(*machine, L, *cache, *member);
    LearnValueSetter(L, owner, *member);
    SetMember(*machine, L, entry, kNewValue);
    return 0;
}

int NewIndex(lua_State* L)
{
    const Owner& owner = ContextOf<Owner>(L);
    lua_settop(L, kNewValue);
    if (!TakesSelf(L, owner))
        return owner.machine->Enter(
            L, [&]() -> int { RefuseSelf(L, owner); }, [&] { return SubjectAt(L, *owner.type); });
    const KnownMember* found = Known(L, *owner.cache);
    const std::optional<KnownMember> entry = found ? std::optional(*found) : std::nullopt;
    const auto assign = [&] {
        if (!entry && !MemberNamedByKey(L, *owner.type) && CatchUpWithClass(*owner.machine, L, *owner.type))
            return lua_settable(L, kSelf), 0;
        if (!entry || entry->function != LUA_NOREF || !entry->member->isWritable || owner.value)
            return Assign(L, owner);
        LearnValueSetter(L, owner, *entry->member); // the member may have been learnt by a read
        SetMember(*owner.machine, L, *entry, kNewValue);
        return 0;
    };
    return owner.machine->Enter(L, assign, [&] { return SubjectAt(L, *owner.type); });
}

int ToString(lua_State* L)
{
    const Owner& owner = ContextOf<Owner>(L);
    const auto text = [&]() -> std::string {
        if (!TakesSelf(L, owner))
            RefuseSelf(L, owner);
        if (owner.isClassTable)
            return owner.type->name;
        const Self self = SelfOf(*owner.machine, L, kSelf, *owner.type);
        if (self.shape)
            return Read(*owner.machine, L, kSelf, *owner.type).ToString();
        const bool hasText = self.is == Self::Is::Object || self.is == Self::Is::Value;
        return hasText ? self.box->value.ToString() : Describe(*owner.machine, L, kSelf);
    };
    return owner.machine->Enter(
        L, [&] { return PushText(L, text()), 1; }, [&] { return owner.type->name + ".__tostring"; });
}

// Pushes a new metatable with __index, __newindex and __tostring.
void PushMetatable(Machine& machine, lua_State* L, const Type& type, bool isClassTable, const Shape* value = nullptr)
{
    luaL_checkstack(L, 8, "nested too deeply");
    const std::vector<const Shape*> valueSetters =
        isClassTable || type.kind != Kind::Class ? std::vector<const Shape*>() : ValueSetterShapes(machine, L, type);
    lua_newtable(L);
    const Owner owner{&machine, &type, &machine.caches.emplace_back(), isClassTable, !valueSetters.empty(), value};
    PushContext(L, owner);
    lua_rawgeti(L, LUA_REGISTRYINDEX, machine.objects);
    lua_pushcclosure(L, Index, 2);
    lua_setfield(L, -2, "__index");
    PushContext(L, owner);
    lua_pushcclosure(L, ToString, 1);
    lua_setfield(L, -2, "__tostring");
    if (valueSetters.empty()) {
        PushContext(L, owner);
        lua_pushcclosure(L, NewIndex, 1);
        lua_setfield(L, -2, "__newindex");
        return;
    }
    lua_newtable(L);
    PushContext(L, owner);
    lua_pushvalue(L, -2);
    lua_pushcclosure(L, NewIndex, 2);
    PushValueDispatch(machine, L, type, valueSetters);
    lua_setfield(L, -2, "__newindex");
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

void PushClassTable(Machine& machine, lua_State* L, const Type& type)
{
    if (const auto found = machine.classTables.find(&type); found != machine.classTables.end())
        return static_cast<void>(lua_rawgeti(L, LUA_REGISTRYINDEX, found->second));
    luaL_checkstack(L, LUA_MINSTACK, "nested too deeply");
    lua_newtable(L);
    for (const Enumerator& enumerator : type.enumerators) {
        lua_pushnumber(L, static_cast<double>(enumerator.value));
        lua_setfield(L, -2, enumerator.name.c_str());
    }
    PushMetatable(machine, L, type, true);
    SealMetatable(machine, L, false);
    lua_setmetatable(L, -2);
    lua_pushvalue(L, -1);
    const int made = luaL_ref(L, LUA_REGISTRYINDEX);
    const auto [published, isMine] = machine.classTables.try_emplace(&type, made);
    if (isMine) {
        machine.typeOfClassTable.Add(lua_topointer(L, -1), &type);
        return;
    }
    machine.Unreference(made); // a finaliser made it first, and may have handed it out
    lua_pop(L, 1);
    lua_rawgeti(L, LUA_REGISTRYINDEX, published->second);
}

namespace {

int MakeMetatable(Machine& machine, lua_State* L, const Type& type, Shape* shape)
{
    luaL_checkstack(L, LUA_MINSTACK, "nested too deeply");
    PushMetatable(machine, L, type, false, shape);
    if (!shape) // a value type's tables are handed to the Lua that calls native code, which asks for their metatable
        SealMetatable(machine, L, !type.isTrivial);
    lua_pushvalue(L, -1);
    const int reference = luaL_ref(L, LUA_REGISTRYINDEX);
    if (shape)
        AdoptMetatable(machine, L, *shape, reference);
    for (const Member& member : type.members) { // operators
        if (member.name.starts_with("__") && member.Allows(Access::Scripts)) {
            PushFunction(machine, L, member);
            lua_setfield(L, -2, member.name.c_str());
        }
    }
    lua_pop(L, 1);
    return reference;
}

// A value's own metatable, or nil: what getmetatable gives where no __metatable says otherwise. The binding's Lua
// calls it with the value alone.
int MetatableOfValue(lua_State* L)
{
    if (!lua_getmetatable(L, 1))
        lua_pushnil(L);
    return 1;
}

} // namespace

const Upcalls& ClassUpcalls()
{
    static constexpr Upcalls upcalls{MakeMetatable, PushClassTable, PushCallback};
    return upcalls;
}

void BindRegisteredTypes(Machine& machine, lua_State* L)
{
    lua_newtable(L);
    for (const char* name : {"setmetatable", "select"}) {
        lua_getglobal(L, name);
        lua_setfield(L, -2, name);
    }
    lua_pushcfunction(L, MetatableOfValue);
    lua_setfield(L, -2, "metatableOf");
    machine.baseLibrary = luaL_ref(L, LUA_REGISTRYINDEX);

    for (const Type* type : Types::Registered()) {
        if (!type->isGlobal)
            continue;
        PushHomeOf(machine, L, type->name);
        PushClassTable(machine, L, *type);
        RawSet(L, lua_gettop(L) - 1, std::string_view(type->name).substr(type->name.rfind('.') + 1));
        lua_pop(L, 1);
    }
}

} // namespace vandrel::lua
