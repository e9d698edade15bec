/*
 * Builds the Lua closures through which value tables reach native code as loose fields. For calls,
 * WrapForValues puts generated Lua in front of CallWithFields, which rebuilds each struct from the
 * fields that follow the arguments and then runs the thunk. For writes, PushValueDispatch makes a
 * Lua __newindex over one setter table for each shape, and PushValueSetter makes the closures that
 * go into those tables. The Lua text and the C++ agree only by order: fields go in slot order, and
 * chunk arguments in the order their names are generated. When a field cannot be read raw, both
 * paths drop the fields and go the general way.
 */
#include "engine/script/CallsWithFields.h"

#include "engine/base/Strings.h"
#include "engine/script/Calls.h"
#include "engine/script/ValueChunks.h"
#include "engine/script/ValueTables.h"

namespace vandrel::lua {
namespace {

// Stack places in SetFromFields: a value of two fields has them at 3 and 4.
constexpr int kSelf = 1, kValue = 2, kFirstField = 3;

// Gives the number of values pushed, for the caller's argument count. The order must stay
// metatable, then __index, as the generated names are m, then i.
int PushMetatableAndIndex(lua_State* L, const Shape& shape)
{
    lua_rawgeti(L, LUA_REGISTRYINDEX, shape.metatable);
    lua_rawgeti(L, LUA_REGISTRYINDEX, shape.index);
    return 2;
}

// A null shape marks a parameter that is no value type. With a first parameter of fields x and y
// and a plain second one, the call reads withFields(a1, a2, a1["x"], a1["y"]).
std::string WrapperSource(const std::vector<const Shape*>& shapes, bool givesValue)
{
    std::vector<std::string> metatables, arguments, checks, passed;
    for (size_t i = 1; i <= shapes.size(); ++i)
        arguments.push_back(fmt::format("a{}", i));
    // The whole arguments stay in front of the fields, so that CallWithFields can still fall back
    // on them.
    passed = arguments;
    for (size_t i = 1; i <= shapes.size(); ++i) {
        if (!shapes[i - 1])
            continue;
        // Numbered by parameter, so the names may have gaps: if only the second is a value type,
        // they are m2 and i2. MakeWrapper skips the same null shapes, which keeps names and values
        // paired.
        metatables.push_back(fmt::format(", m{0}, i{0}", i));
        // Scripts can reach a value type's metatable and replace its __index, which would then
        // answer for a field the table lacks; so both must be the ones known here.
        checks.push_back(fmt::format("and metatableOf(a{0}) == m{0} and m{0}.__index == i{0}", i));
        for (const Shape::Slot& slot : shapes[i - 1]->slots)
            passed.push_back(fmt::format("a{}[{}]", i, Quoted(slot.field->name)));
    }
    const std::string call = fmt::format("withFields({})", Join(passed, ", "));
    // CallWithFields returns a value result as separate fields, which make turns into a table.
    return Splice(kCallWithFields, {{"metatables", Join(metatables, "")},
                                    {"arguments", Join(arguments, ", ")},
                                    {"count", std::to_string(shapes.size())},
                                    {"checks", Join(checks, " ")},
                                    {"call", givesValue ? "make(" + call + ")" : call}});
}

// With `withFields` and `general` on top of the stack, leaves the wrapper in their place.
void MakeWrapper(const Machine& machine, lua_State* L, const Member& member, const std::vector<const Shape*>& shapes,
                 const Shape* result)
{
    // The chunk goes beneath the two functions already pushed, since lua_call wants the function
    // below its arguments.
    LoadBindingChunk(L, WrapperSource(shapes, result), SubjectOf(member));
    lua_insert(L, -3);
    // chunk, withFields, general; then make, metatableOf, select and the metatables of the values, as it takes them
    if (result)
        lua_rawgeti(L, LUA_REGISTRYINDEX, result->make);
    else
        lua_pushnil(L);
    machine.PushBaseFunction(L, "metatableOf");
    machine.PushBaseFunction(L, "select");
    int count = 5;
    for (const Shape* shape : shapes)
        if (shape)
            count += PushMetatableAndIndex(L, *shape);
    lua_call(L, count, 1); // the wrapper
}

// Fills the struct of a value type from the fields at `next`, which moves past them.
bool ReadRawFields(lua_State* L, int& next, const Shape& shape, std::byte* room)
{
    // The order must be that of WrapperSource and PushValueDispatch, for the fields carry no names
    // here. On failure the room may be partly filled.
    for (const Shape::Slot& slot : shape.slots) // which cover the whole of it
        if (!ReadRawField(L, next++, slot, room))
            return false;
    return true;
}

// The arguments are followed by the fields of those that are value types, which the wrapper has checked.
int CallWithFields(lua_State* L)
{
    const Callee& callee = ContextOf<Callee>(L);
    Machine& machine = *callee.machine;
    RawArguments arguments;
    bool isRead = true;
    // The fields start after the whole arguments. With two parameters, the first a value of three
    // fields, they lie at 3 to 5, while the second parameter is still read from 2.
    for (int i = 0, next = callee.count + 1; i < callee.count && isRead; ++i) {
        const Step& step = callee.steps[i];
        std::byte* const room = arguments.rooms.structs[i];
        if (step.form == Step::Form::Value) {
            // Points into `arguments` itself, which must therefore outlive the native call.
            arguments.raw[i].place = room;
            isRead = ReadRawFields(L, next, *step.shape, room);
        } else {
            isRead = ReadRaw(machine, L, i + 1, step, arguments.raw[i], room, arguments.rooms);
        }
    }
    if (!isRead) { // what the general way converts, or explains
        // Without the fields, the general way sees just what the script passed. It gets the
        // result's shape because the wrapper expects fields from this way too.
        lua_settop(L, callee.count);
        return CallGenerally(machine, *callee.member, L, callee.result);
    }
    return machine.Enter(
        L,
        [&] {
            const Function& function = *callee.direct;
            // No table of objects is given, as this closure has the Callee for its only upvalue.
            if (!callee.result)
                return CallDirectly(machine, L, function, arguments.raw, 0, nullptr, callee.member);
            // The struct lives in `value`, so its fields must be pushed before this scope ends.
            RawResult value;
            function.direct(function.target, arguments.raw, value);
            return PushFields(L, *callee.result, value.value.Address());
        },
        [&] { return SubjectOf(*callee.member); });
}

// The first upvalue of a value setter.
struct ValueSetter {
    // The closure keeps bare pointers, so the machine, member and shape must outlive it.
    Machine* machine;
    const Member* member;
    const Shape* shape;
    Step self;
};

void WriteFromFields(lua_State* L, const ValueSetter& setter)
{
    const auto [machine, member, shape, self] = setter;
    RawArguments arguments;
    int next = kFirstField;
    // Self takes room 0 and the value room 1, so neither overwrites the other.
    if (!ReadRaw(*machine, L, kSelf, self, arguments.raw[0], arguments.rooms.structs[0], arguments.rooms) ||
        !ReadRawFields(L, next, *shape, arguments.rooms.structs[1])) {
        // Leaves self and the value table, from which the general way reads afresh.
        lua_settop(L, kValue);
        return SetMemberGenerally(*machine, L, *member, kValue);
    }
    // A field has no setter to call: the finished struct is assigned to its place in the object.
    if (member->form == Member::Form::Field)
        return shape->type->operations->assign(member->Address(arguments.raw[0].object), arguments.rooms.structs[1]);
    arguments.raw[1].place = arguments.rooms.structs[1];
    // Anything the setter pushes is dropped, since SetFromFields returns no results.
    CallDirectly(*machine, L, member->setter, arguments.raw);
}

// (self, value, the value's fields...)
int SetFromFields(lua_State* L)
{
    const ValueSetter& setter = ContextOf<ValueSetter>(L);
    return setter.machine->Enter(
        L, [&] { return WriteFromFields(L, setter), 0; }, [&] { return SubjectOf(*setter.member); });
}

bool IsValueSetter(Machine& machine, lua_State* L, const Member& member)
{
    // A static member has no self for WriteFromFields to read.
    if (member.isStatic || !member.isWritable || !member.Allows(Access::Scripts) || member.owner->kind != Kind::Class)
        return false;
    // A field needs only a shape, as it is assigned in place; a property must also have a setter
    // that can be called directly.
    if (member.form == Member::Form::Field)
        return ShapeOf(machine, L, *member.type);
    return member.form == Member::Form::Property && KnowMember(machine, L, member).setsDirectly &&
           ShapeOf(machine, L, *member.setter.parameters.back());
}

const Type& ValueTypeOf(const Member& member)
{
    // A setter takes self first, so the value is its last parameter.
    return member.form == Member::Form::Field ? *member.type : *member.setter.parameters.back();
}

} // namespace

void WrapForValues(Machine& machine, lua_State* L, const Member& member)
{
    // Only the first overload is looked at, and CallWithFields uses callee.direct without a null
    // test, so the member must have a single overload that may take the direct way.
    const Function& function = member.overloads.front();
    std::vector<const Shape*> shapes;
    for (const Type* parameter : function.parameters)
        shapes.push_back(ShapeOf(machine, L, *parameter));
    // A value type's result alone is no reason: native code pushes it as fast as a wrapper would make it.
    if (std::ranges::none_of(shapes, [](const Shape* shape) { return shape != nullptr; }))
        return;
    const Shape* result = ShapeOf(machine, L, *function.result);
    // Two places for each parameter, enough even if all are value types, and eight for the
    // functions around them: 14 for three parameters.
    luaL_checkstack(L, 2 * static_cast<int>(shapes.size()) + 8, "nested too deeply");
    PushContext(L, Callee(machine, L, member, true));
    lua_pushcclosure(L, CallWithFields, 1);
    lua_insert(L, -2); // withFields, general
    MakeWrapper(machine, L, member, shapes, result);
}

// Null means that writes of this member stay with the general __newindex.
const Shape* ValueSetterShape(Machine& machine, lua_State* L, const Member& member)
{
    return IsValueSetter(machine, L, member) ? ShapeOf(machine, L, ValueTypeOf(member)) : nullptr;
}

void PushValueSetter(Machine& machine, lua_State* L, const Member& member)
{
    // The member must be one for which ValueSetterShape gives a shape, as WriteFromFields uses it
    // unchecked.
    PushContext(
        L, ValueSetter{&machine, &member, ShapeOf(machine, L, ValueTypeOf(member)), StepOf(machine, L, *member.owner)});
    lua_pushcclosure(L, SetFromFields, 1);
}

std::vector<const Shape*> ValueSetterShapes(Machine& machine, lua_State* L, const Type& type)
{
    std::vector<const Shape*> shapes;
    for (const Type* level : type.lineage)
        for (const Member& member : level->members)
            if (const Shape* shape = ValueSetterShape(machine, L, member);
                shape && std::ranges::find(shapes, shape) == shapes.end())
                shapes.push_back(shape);
    return shapes;
}

void PushValueDispatch(Machine& machine, lua_State* L, const Type& type, const std::vector<const Shape*>& shapes)
{
    std::vector<std::string> setters, branches;
    for (size_t i = 1; i <= shapes.size(); ++i) {
        setters.push_back(fmt::format(", s{0}, m{0}, i{0}", i));
        std::vector<std::string> fields;
        for (const Shape::Slot& slot : shapes[i - 1]->slots)
            fields.push_back(fmt::format("value[{}]", Quoted(slot.field->name)));
        branches.push_back(Splice(kSetValueBranch, {{"i", std::to_string(i)}, {"fields", Join(fields, ", ")}}));
    }
    luaL_checkstack(L, 3 * static_cast<int>(shapes.size()) + 4, "nested too deeply");
    // settersByShape, general
    const int settersByShape = lua_gettop(L) - 1;
    LoadBindingChunk(L, Splice(kSetValue, {{"setters", Join(setters, "")}, {"branches", Join(branches, "")}}),
                     type.name + ".__newindex");
    lua_insert(L, settersByShape);
    // chunk, settersByShape, general
    machine.PushBaseFunction(L, "metatableOf");
    for (const Shape* shape : shapes) {
        // ..., setters, metatable, its __index; and settersByShape[metatable] = setters
        lua_newtable(L);
        lua_rawgeti(L, LUA_REGISTRYINDEX, shape->metatable);
        lua_pushvalue(L, -2);
        lua_rawset(L, settersByShape + 1);
        PushMetatableAndIndex(L, *shape);
    }
    lua_remove(L, settersByShape + 1);
    // chunk, general, metatableOf, s1, m1, i1, ...
    lua_call(L, 2 + 3 * static_cast<int>(shapes.size()), 1);
}

} // namespace vandrel::lua
