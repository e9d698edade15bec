/*
 * Carries small structs of plain scalars across the Lua boundary as tables with a metatable. A
 * type's Shape is worked out on first request by ShapeOf and kept in the machine: its slots hold
 * the field keys, offsets and defaults, and its `make` is a Lua function that builds the table.
 * The push and store functions walk the slots from memory to Lua, and the read functions walk them
 * back. A struct that does not qualify is remembered with no slots, and ShapeOf answers null for
 * it.
 */
#include "engine/script/Structs.h"

#include "engine/base/Strings.h"
#include "engine/script/Classes.h"
#include "engine/script/Marshal.h"
#include "engine/script/ValueChunks.h"

namespace vandrel::lua {
namespace {

bool IsScalar(Kind kind)
{
    return kind == Kind::Bool || kind == Kind::Integer || kind == Kind::Float || kind == Kind::Enum;
}

// The fields that scripts see, when they are all scalars and leave no part of the struct out; empty otherwise.
std::vector<const Member*> ScalarFieldsOf(const Type& type)
{
    std::vector<const Member*> fields;
    size_t covered = 0;
    for (const Member& member : type.members) {
        if (member.form != Member::Form::Field || member.isStatic)
            continue;
        // One field that is hidden, read-only or no scalar rules out the whole struct, since the
        // table could not carry it both ways.
        if (!member.Allows(Access::Scripts) || !IsScalar(member.type->kind) || !member.isWritable)
            return {};
        covered += member.type->operations->size;
        fields.push_back(&member);
    }
    // Comparing the sum of field sizes with the struct's size finds parts that no field describes.
    // Two 4-byte floats in 8 bytes pass; a 1-byte bool and a 4-byte float padded to 8 bytes give 5
    // and do not.
    const bool coversAll = type.isTrivial && covered == type.operations->size && covered <= Value::kInlineSize;
    return coversAll ? fields : std::vector<const Member*>();
}

// Builds the constructor's source from the slots: fields x and y give the parameters "a1, a2" and
// the table fields ["x"] = a1, ["y"] = a2. The chunk is run once with setmetatable and the
// metatable, and the function it returns is kept in the registry. `shape.metatable` must be set
// before this.
int CompileMake(const Machine& machine, lua_State* L, const Shape& shape)
{
    std::vector<std::string> parameters, fields;
    for (const Shape::Slot& slot : shape.slots) {
        parameters.push_back(fmt::format("a{}", parameters.size() + 1));
        fields.push_back(fmt::format("[\"{}\"] = {}", slot.field->name, parameters.back()));
    }
    const std::string source =
        Splice(kMakeValue, {{"parameters", Join(parameters, ", ")}, {"fields", Join(fields, ", ")}});
    LoadBindingChunk(L, source, shape.type->name + ".table");
    machine.PushBaseFunction(L, "setmetatable");
    lua_rawgeti(L, LUA_REGISTRYINDEX, shape.metatable);
    lua_call(L, 2, 1);
    return luaL_ref(L, LUA_REGISTRYINDEX);
}

Shape& MakeShape(Machine& machine, lua_State* L, const Type& type)
{
    // The entry must exist before MetatableOf runs, because AdoptMetatable looks it up with at(),
    // which throws when it is missing. Raw pointers to entries are kept in shapeByIndex and
    // shapeOfMetatable, so an entry must not move or be erased while those are in use.
    Shape& shape = machine.shapes[&type];
    shape.type = &type;
    if (type.kind != Kind::Struct)
        return shape;
    // A default instance serves twice: address differences within it give the offsets, and its
    // contents give the defaults.
    const Value probe = Value::DefaultOf(type);
    for (const Member* field : ScalarFieldsOf(type)) {
        PushText(L, field->name);
        const auto offset = static_cast<size_t>(static_cast<std::byte*>(field->Address(probe.Address())) -
                                                static_cast<std::byte*>(probe.Address()));
        const bool isSingle = field->type->kind == Kind::Float && field->type->operations->size == sizeof(float);
        const double byDefault = field->type->kind == Kind::Bool
                                     ? *static_cast<const bool*>(field->Address(probe.Address()))
                                     : field->type->ReadNumber(field->Address(probe.Address()));
        // luaL_ref pops the name pushed above and keeps it in the registry, so later accesses
        // fetch the key by number without making the string again.
        shape.slots.push_back({field, luaL_ref(L, LUA_REGISTRYINDEX), offset, isSingle, byDefault});
    }
    if (shape.slots.empty())
        return shape;
    // Needs the slots filled, since CompileMake writes the constructor from them.
    MetatableOf(machine, L, type); // which calls AdoptMetatable
    return shape;
}

void WriteDefault(const Shape::Slot& slot, void* place)
{
    // Defaults are stored as doubles, so a bool is kept as 0 or 1.
    if (slot.field->type->kind == Kind::Bool)
        *static_cast<bool*>(place) = slot.byDefault != 0;
    else
        slot.field->type->WriteNumber(place, slot.byDefault);
}

void PushScalar(lua_State* L, const Shape::Slot& slot, const void* value)
{
    const void* place = slot.In(const_cast<void*>(value));
    if (slot.isSingle)
        lua_pushnumber(L, *static_cast<const float*>(place));
    else if (slot.field->type->kind == Kind::Bool)
        lua_pushboolean(L, *static_cast<const bool*>(place));
    else
        lua_pushnumber(L, slot.field->type->ReadNumber(place));
}

} // namespace

// Answers false and does not throw when the value does not fit. A nil counts as a fit and writes
// the field's default.
bool ReadScalar(lua_State* L, int index, const Shape::Slot& slot, void* value)
{
    void* const place = slot.In(value);
    const Type& type = *slot.field->type;
    if (lua_isnil(L, index)) // a field that the table lacks
        return WriteDefault(slot, place), true;
    if (!slot.isSingle && type.kind == Kind::Bool) {
        // Only a real boolean will do: Lua's own truth rule would take any number or string as
        // true.
        if (lua_type(L, index) != LUA_TBOOLEAN)
            return false;
        *static_cast<bool*>(place) = lua_toboolean(L, index);
        return true;
    }
    const double number = lua_tonumber(L, index);
    // lua_tonumber gives 0 for what is no number, so the type needs a look only when the result is
    // 0.
    if (number == 0 && lua_type(L, index) != LUA_TNUMBER)
        return false;
    // The comparison fails for NaN as well, so NaN and the infinities fall through to the isfinite
    // test, which refuses them. A finite number beyond the float range is left to WriteNumber.
    if (slot.isSingle && std::abs(number) <= std::numeric_limits<float>::max()) {
        *static_cast<float*>(place) = static_cast<float>(number);
        return true;
    }
    return std::isfinite(number) && type.WriteNumber(place, number);
}

const Shape* ShapeOf(Machine& machine, lua_State* L, const Type& type)
{
    if (type.kind != Kind::Struct)
        return nullptr;
    if (type.index >= machine.shapeByIndex.size())
        machine.shapeByIndex.resize(type.index + 1);
    // A null pointer here means not asked yet; a shape without slots means asked and found unfit,
    // so the fields are not examined again.
    if (!machine.shapeByIndex[type.index]) {
        // A request that comes while MakeShape is still at work on this type finds the entry
        // already there and does not start over.
        const auto found = machine.shapes.find(&type);
        const Shape& shape = found != machine.shapes.end() ? found->second : MakeShape(machine, L, type);
        machine.shapeByIndex[type.index] = &shape;
    }
    const Shape* shape = machine.shapeByIndex[type.index];
    return shape->slots.empty() ? nullptr : shape;
}

void AdoptMetatable(Machine& machine, lua_State* L, const Shape& known, int metatable)
{
    Shape& shape = machine.shapes.at(known.type);
    shape.metatable = metatable;
    lua_rawgeti(L, LUA_REGISTRYINDEX, metatable);
    // The address serves as the metatable's identity. It stays valid because the registry
    // reference keeps the table from being collected.
    shape.metatableIdentity = lua_topointer(L, -1);
    lua_pop(L, 1);
    machine.shapeOfMetatable[shape.metatableIdentity] = &shape;
    shape.make = CompileMake(machine, L, shape);
}

// Gives null for a table without a metatable or with one that belongs to no shape, and leaves the
// stack as it was.
const Shape* ShapeAt(Machine& machine, lua_State* L, int index)
{
    if (!lua_getmetatable(L, index))
        return nullptr;
    const auto found = machine.shapeOfMetatable.find(lua_topointer(L, -1));
    lua_pop(L, 1);
    return found == machine.shapeOfMetatable.end() ? nullptr : found->second;
}

void PushStruct(Machine&, lua_State* L, const Shape& shape, const void* value)
{
    const int count = static_cast<int>(shape.slots.size());
    // Room for the constructor and one argument per slot.
    luaL_checkstack(L, count + 1, "nested too deeply");
    lua_rawgeti(L, LUA_REGISTRYINDEX, shape.make);
    // Arguments go in slot order, the order in which CompileMake numbered the parameters.
    for (const Shape::Slot& slot : shape.slots)
        PushScalar(L, slot, value);
    lua_call(L, count, 1);
}

int PushFields(lua_State* L, const Shape& shape, const void* value)
{
    const int count = static_cast<int>(shape.slots.size());
    luaL_checkstack(L, count, "nested too deeply");
    for (const Shape::Slot& slot : shape.slots)
        PushScalar(L, slot, value);
    return count;
}

void PushField(lua_State* L, int index, const Shape& shape, const Member& field)
{
    for (const Shape::Slot& slot : shape.slots) {
        // Fields are matched by address, so `field` must be the type's own Member and not a copy.
        if (slot.field != &field)
            continue;
        lua_rawgeti(L, LUA_REGISTRYINDEX, slot.key);
        // `index` has to be absolute, as the key now lies on top of the stack. The raw read passes
        // by any __index.
        lua_rawget(L, index);
        if (!lua_isnil(L, -1))
            return;
        lua_pop(L, 1);
        return field.type->kind == Kind::Bool ? lua_pushboolean(L, slot.byDefault != 0)
                                              : lua_pushnumber(L, slot.byDefault);
    }
    lua_pushnil(L);
}

// Overwrites the fields of an existing table, so whoever else holds that table sees the new
// values. The raw writes run no __newindex.
void StoreStruct(lua_State* L, int index, const Shape& shape, const void* value)
{
    luaL_checkstack(L, 2, "nested too deeply");
    for (const Shape::Slot& slot : shape.slots) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, slot.key);
        PushScalar(L, slot, value);
        lua_rawset(L, index);
    }
}

// A table without a known shape is read by field names as a plain table, while one of another
// struct is refused even if its fields have the same names. Fields that are nil are skipped, so
// `place` must already hold the defaults.
void ReadStruct(Machine& machine, lua_State* L, int index, const Shape& shape, void* place)
{
    const Shape* given = ShapeAt(machine, L, index);
    if (!given)
        return ReadFields(machine, L, index, *shape.type, place);
    if (given != &shape)
        throw Error("expected {}, got {}", shape.type->name, given->type->name);
    luaL_checkstack(L, 4, "nested too deeply");
    for (const Shape::Slot& slot : shape.slots) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, slot.key);
        lua_rawget(L, index);
        if (!lua_isnil(L, -1)) // a field that a script has taken out keeps its default, as in a plain table
            ReadField(machine, L, lua_gettop(L), *slot.field, slot.In(place));
        lua_pop(L, 1);
    }
}

// Unlike ReadStruct it takes no plain table, throws nothing for a bad field and writes defaults
// itself. On false some fields may already be written, so the caller must not use `place` as a
// whole value.
bool ReadStructQuietly(lua_State* L, int index, const Shape& shape, void* place)
{
    const int top = lua_gettop(L);
    if (!lua_getmetatable(L, index) || lua_topointer(L, -1) != shape.metatableIdentity) {
        lua_settop(L, top);
        return false;
    }
    bool isWhole = true;
    for (const Shape::Slot& slot : shape.slots) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, slot.key);
        lua_rawget(L, index);
        if (!ReadScalar(L, -1, slot, place)) {
            isWhole = false;
            break;
        }
    }
    // Drops the metatable and the values fetched in the loop together, whether it ended early or
    // not.
    lua_settop(L, top);
    return isWhole;
}

} // namespace vandrel::lua
