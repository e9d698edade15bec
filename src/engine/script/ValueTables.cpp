/*
 * Carries structs of scalars between native memory and Lua tables, through a shape made once per
 * type and door. ShapeOf looks among the published shapes, then among those in making, and only
 * then makes one: slots first, then the metatable, during whose making AdoptMetatable compiles the
 * constructor. Pushing and reading walk the slots in one order, which is also the order of the
 * constructor's parameters. Keys, metatable and constructor are registry references, so the hot
 * paths fetch them by number.
 */
#include "engine/script/ValueTables.h"

#include "engine/base/Strings.h"
#include "engine/script/ValueChunks.h"
#include "engine/script/Values.h"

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
        // One instance field that is hidden, read-only or no scalar rules out the whole struct,
        // since a table without it could not give the value back in full.
        if (!member.Allows(Access::Scripts) || !IsScalar(member.type->kind) || !member.isWritable)
            return {};
        covered += member.type->operations->size;
        fields.push_back(&member);
    }
    // Equal sums mean that no byte is padding or undescribed: three floats cover 12 of 12, while a
    // float and a bool cover 5 of a usual 8, and such a struct goes to a box.
    const bool coversAll = type.isTrivial && covered == type.operations->size && covered <= Value::kInlineSize;
    return coversAll ? fields : std::vector<const Member*>();
}

// The Lua function from the fields, in order, to a new table (ValueChunks.h).
int CompileMake(const Machine& machine, lua_State* L, const Shape& shape)
{
    std::vector<std::string> parameters, fields;
    for (const Shape::Slot& slot : shape.slots) {
        // The size is taken before the push, so numbering starts at a1; the same name is then used
        // for the field's value below.
        parameters.push_back(fmt::format("a{}", parameters.size() + 1));
        fields.push_back(fmt::format("[{}] = {}", Quoted(slot.field->name), parameters.back()));
    }
    LoadBindingChunk(L, Splice(kMakeValue, {{"parameters", Join(parameters, ", ")}, {"fields", Join(fields, ", ")}}),
                     shape.type->name + " table");
    // The chunk keeps its two arguments as locals that the returned function closes over, so a
    // script that replaces the global setmetatable does not affect it. The shape's metatable must
    // be set by now.
    machine.PushBaseFunction(L, "setmetatable");
    lua_rawgeti(L, LUA_REGISTRYINDEX, shape.metatable);
    lua_call(L, 2, 1);
    return luaL_ref(L, LUA_REGISTRYINDEX);
}

void AddSlots(lua_State* L, Shape& shape)
{
    // Offsets are measured on a default value, as a member gives its place only for an actual
    // struct. The probe has to live until the loop ends.
    const Value probe = Value::DefaultOf(*shape.type);
    std::byte* const start = static_cast<std::byte*>(probe.Address());
    const std::vector<const Member*> fields = ScalarFieldsOf(*shape.type);
    shape.slots.reserve(fields.size());
    for (const Member* field : fields) {
        const void* place = field->Address(start);
        const Type& type = *field->type;
        PushText(L, field->name);
        // The key is the field's name as a Lua string, referenced once here, so that later
        // accesses need not build the string again.
        shape.slots.push_back({
            .field = field,
            .key = luaL_ref(L, LUA_REGISTRYINDEX),
            .offset = static_cast<size_t>(static_cast<const std::byte*>(place) - start),
            .isSingle = type.kind == Kind::Float && type.operations->size == sizeof(float),
        });
    }
}

// A shape in making is seen by the call that makes it, whose metatable's functions take values of the shape, and by
// no other: a finaliser that runs meanwhile makes its own.
Shape* InMaking(const Machine& machine, const Type& type)
{
    for (const Machine::ShapeInMaking& making : machine.shapesInMaking)
        if (making.type == &type && making.doors == machine.Doors())
            return making.shape;
    return nullptr;
}

// Puts a shape on the list of those in making, and takes it off when its making fails: with the shapes that it made
// along the way, when it is the outermost.
class Making {
public:
    // Whether it is the outermost is settled before the shape joins the list; afterwards the shape
    // would find itself there and never be outermost.
    Making(Machine& machine, Shape& shape)
        : machine(machine), shape(shape), doors(machine.Doors()),
          isOutermost(
              std::ranges::none_of(machine.shapesInMaking, [&](const auto& other) { return other.doors == doors; }))
    {
        machine.shapesInMaking.push_back({shape.type, &shape, doors});
    }
    Making(const Making&) = delete;
    ~Making()
    {
        // Reached without Done when an exception leaves MakeShape. An inner failure removes just
        // its own entry; an outermost one also removes finished inner shapes, whose metatables may
        // have functions that take the failed shape.
        if (!isDone)
            std::erase_if(machine.shapesInMaking, [&](const Machine::ShapeInMaking& making) {
                return making.shape == &shape || (isOutermost && making.doors == doors);
            });
    }

    bool IsOutermost() const { return isOutermost; }
    void Done() { isDone = true; }

private:
    Machine& machine;
    Shape& shape;
    const int doors;
    const bool isOutermost;
    bool isDone = false;
};

// Null both for an index past the end, as the list grows only on publishing, and for a gap that
// the growth left.
const Shape* Published(const Machine& machine, const Type& type)
{
    return type.index < machine.shapeByIndex.size() ? machine.shapeByIndex[type.index] : nullptr;
}

// Publishes the shapes that the call at this door has made, each whole, unless a finaliser published one first.
void Publish(Machine& machine)
{
    const int doors = machine.Doors();
    for (const Machine::ShapeInMaking& making : machine.shapesInMaking) {
        if (making.doors != doors || Published(machine, *making.type))
            continue;
        if (making.type->index >= machine.shapeByIndex.size())
            machine.shapeByIndex.resize(making.type->index + 1);
        machine.shapeByIndex[making.type->index] = making.shape;
        // A shape without slots has no metatable, yet it was entered by index above, so that the
        // next ShapeOf knows at once that the struct lives in a box.
        if (making.shape->metatableIdentity)
            machine.shapeOfMetatable[making.shape->metatableIdentity] = making.shape;
    }
    std::erase_if(machine.shapesInMaking, [&](const auto& making) { return making.doors == doors; });
}

// Its slots, then its metatable, which the classes make, and which gives the shape the rest (AdoptMetatable). The
// shapes that the metatable's functions take are made by this call too, and published with it.
const Shape* MakeShape(Machine& machine, lua_State* L, const Type& type)
{
    // Nested calls append to the same container while this reference and the pointers in the lists
    // are in use, so its elements must not move when it grows.
    Shape& shape = machine.shapes.emplace_back();
    shape.type = &type;
    AddSlots(L, shape);
    // It must be listed before the metatable is made: a method of the type that takes the type
    // itself asks ShapeOf again, which then finds this shape instead of recursing without end.
    Making making(machine, shape);
    if (!shape.slots.empty())
        machine.upcalls.makeMetatable(machine, L, type, &shape);
    making.Done();
    // An inner shape goes back unpublished, because the shapes around it are not whole yet; the
    // outermost call publishes them together.
    if (!making.IsOutermost())
        return &shape;
    Publish(machine);
    // Asks again instead of returning its own shape, as a finaliser may have published another for
    // this type, and that is the one whose metatable ShapeAt knows.
    return Published(machine, type);
}

// Pushes exactly one value. Integers, enums and doubles go through the type's ReadNumber and reach
// Lua as numbers; the commonest case, a four-byte float, skips that call.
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

const Shape* ShapeOf(Machine& machine, lua_State* L, const Type& type)
{
    if (type.kind != Kind::Struct)
        return nullptr;
    const Shape* shape = Published(machine, type);
    if (!shape)
        shape = InMaking(machine, type);
    if (!shape)
        shape = MakeShape(machine, L, type);
    // Empty slots are the mark of a struct that was looked at and found unfit for a table.
    return shape->slots.empty() ? nullptr : shape;
}

// The order matters: CompileMake reads the metatable reference set first. The identity is the
// metatable's address, which stays good because the registry keeps the table alive.
void AdoptMetatable(Machine& machine, lua_State* L, Shape& shape, int metatable)
{
    shape.metatable = metatable;
    lua_rawgeti(L, LUA_REGISTRYINDEX, metatable);
    shape.metatableIdentity = lua_topointer(L, -1);
    lua_pushliteral(L, "__index");
    // A raw read of what the metatable holds now, kept so that generated Lua can later tell
    // whether __index is still the binding's own.
    lua_rawget(L, -2);
    shape.index = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_pop(L, 1);
    shape.make = CompileMake(machine, L, shape);
}

// Goes by the metatable's address, so a shape still in making is not found: the map is filled on
// publishing.
const Shape* ShapeAt(Machine& machine, lua_State* L, int index)
{
    if (!lua_getmetatable(L, index))
        return nullptr;
    const auto found = machine.shapeOfMetatable.find(lua_topointer(L, -1));
    lua_pop(L, 1);
    return found == machine.shapeOfMetatable.end() ? nullptr : found->second;
}

bool IsOfShape(lua_State* L, int index, const Shape& shape)
{
    const int top = lua_gettop(L);
    const bool isOf = lua_getmetatable(L, index) && lua_topointer(L, -1) == shape.metatableIdentity;
    // Restores the top, since the metatable is on the stack only if the value had one.
    lua_settop(L, top);
    return isOf;
}

void PushValueTable(lua_State* L, const Shape& shape, const void* value)
{
    const int count = static_cast<int>(shape.slots.size());
    // Room for the constructor and its arguments: three fields take four places.
    luaL_checkstack(L, count + 1, "nested too deeply");
    lua_rawgeti(L, LUA_REGISTRYINDEX, shape.make);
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

// Leaves one value in either case: nil also stands for a member that has no slot, such as a static
// one. The index must count from the bottom, as the key is pushed before the table is read.
void PushField(lua_State* L, int index, const Shape& shape, const Member& field)
{
    for (const Shape::Slot& slot : shape.slots) {
        if (slot.field != &field)
            continue;
        lua_rawgeti(L, LUA_REGISTRYINDEX, slot.key);
        return lua_rawget(L, index);
    }
    lua_pushnil(L);
}

// Raw writes, so the metatable's __newindex does not run. The index must count from the bottom,
// because key and value lie on top when the table is reached.
void StoreInValueTable(lua_State* L, int index, const Shape& shape, const void* value)
{
    luaL_checkstack(L, 2, "nested too deeply");
    for (const Shape::Slot& slot : shape.slots) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, slot.key);
        PushScalar(L, slot, value);
        lua_rawset(L, index);
    }
}

void ReadValueTable(Machine& machine, lua_State* L, int index, const Shape& shape, void* place)
{
    if (!IsOfShape(L, index, shape)) // a plain table, which ReadPlace has let through
        return ReadStructFromTable(machine, L, index, *shape.type, place);
    luaL_checkstack(L, 4, "nested too deeply");
    // Fields are written as they are read, so when one is refused, those before it are already in
    // place.
    for (const Shape::Slot& slot : shape.slots) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, slot.key);
        lua_rawget(L, index);
        ReadField(machine, L, lua_gettop(L), *slot.field, slot.In(place)); // a field that it lacks is nil, and refused
        lua_pop(L, 1);
    }
}

// Takes booleans, integers, enums and doubles, and also a four-byte float whose value was no
// number, which falls through to false. Numbers and booleans are not mixed: 1 is refused for a
// bool, and true for a number.
bool ReadRawFieldOutOfLine(lua_State* L, int index, const Shape::Slot& slot, void* value)
{
    void* const place = slot.In(value);
    double number = 0;
    const Type& type = *slot.field->type;
    if (type.kind != Kind::Bool && ReadNumber(L, index, number))
        return type.WriteNumber(place, number);
    if (type.kind != Kind::Bool || lua_type(L, index) != LUA_TBOOLEAN)
        return false;
    *static_cast<bool*>(place) = lua_toboolean(L, index);
    return true;
}

bool ReadRawValueTable(lua_State* L, int index, const Shape& shape, void* place)
{
    if (!IsOfShape(L, index, shape))
        return false;
    const int top = lua_gettop(L);
    bool isWhole = true;
    for (const Shape::Slot& slot : shape.slots) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, slot.key);
        lua_rawget(L, index);
        // On false the place may be half filled, and the caller must not use it.
        if (!ReadRawField(L, -1, slot, place)) {
            isWhole = false;
            break;
        }
    }
    // Drops at once the values that the loop left on the stack, one for each field it got to.
    lua_settop(L, top);
    return isWhole;
}

} // namespace vandrel::lua
