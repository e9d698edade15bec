/*
 * Carries values across the Lua stack, with the native Type choosing the rule for each. On the way
 * in, FitOf grades a value, ReadPlace refuses what is graded None, and the casts that follow rely
 * on that grade; lists, maps, optionals and structs come back to ReadPlace for their parts. On the
 * way out, Push recurses in the same manner and leaves one value, while PushResult may leave none
 * or several. The Machine holds the shared metatables and object boxes, and a finaliser can change
 * them while something is being made, so MetatableOf and PushObject check again before they
 * publish.
 */
#include "engine/script/Values.h"

#include "engine/script/ScriptReference.h"
#include "engine/script/ValueTables.h"
#include "engine/script/ValueViews.h"

#include <ranges>

namespace vandrel::lua {
namespace {

// Reserved at each level of nesting, because reading and pushing recurse while the outer tables
// are still on the stack. ReadMap, for one, holds a key, its value and a copy of the key at once.
constexpr int kStackPerLevel = 8;

// Leaves the box empty, not destroyed: another finaliser may still reach it.
int Finalise(lua_State* L)
{
    Box* box = BoxAt(L, 1);
    // The value is moved into a temporary that dies inside Enter, and the comma then yields 0, the
    // number of results. A userdata that is no Box is passed over.
    return ContextOf<Machine*>(L)->Enter(
        L, [&] { return box ? Value(std::move(box->value)), 0 : 0; }, [] { return "__gc"; });
}

} // namespace

// Lua owns the memory but knows nothing of the Value in it, which is released by the __gc that
// SealMetatable adds. `metatable` is a registry reference, and the new box stays on top.
void PushBox(lua_State* L, Value value, int metatable)
{
    new (lua_newuserdata(L, sizeof(Box))) Box{.value = std::move(value)};
    lua_rawgeti(L, LUA_REGISTRYINDEX, metatable);
    lua_setmetatable(L, -2);
}

void SealMetatable(Machine& machine, lua_State* L, bool needsFinaliser)
{
    // Any __metatable field that is not nil makes getmetatable return it and setmetatable raise an
    // error, so scripts see false and cannot swap the metatable.
    lua_pushboolean(L, false);
    lua_setfield(L, -2, "__metatable");
    if (!needsFinaliser)
        return;
    // The machine becomes the closure's upvalue, which is where Finalise finds it.
    PushContext(L, &machine);
    lua_pushcclosure(L, Finalise, 1);
    lua_setfield(L, -2, "__gc");
}

int MetatableOf(Machine& machine, lua_State* L, const Type& type)
{
    // Boxed types are cached here, while a value type answers with the metatable of its shape.
    // Only a type with neither has one made.
    if (const auto found = machine.boxMetatables.find(&type); found != machine.boxMetatables.end())
        return found->second;
    if (const Shape* shape = ShapeOf(machine, L, type))
        return shape->metatable;
    const int made = machine.upcalls.makeMetatable(machine, L, type, nullptr);
    const auto [published, isMine] = machine.boxMetatables.try_emplace(&type, made);
    if (!isMine) // a finaliser made one while this was made, and boxes may have it already
        machine.Unreference(made);
    return published->second;
}

std::string SubjectOf(const Member& member)
{
    return member.owner->name + "." + member.name;
}

const Member* FindForScripts(const Type& type, std::string_view name)
{
    // The lineage runs from the root class to the type itself, so walking it backwards lets a
    // derived member hide a base one. A member closed to scripts hides nothing: the search goes on
    // to the bases.
    for (const Type* level : type.lineage | std::views::reverse)
        for (const Member& member : level->members)
            if (member.name == name && member.Allows(Access::Scripts))
                return &member;
    return nullptr;
}

const Type* TypeAt(Machine& machine, lua_State* L, int index)
{
    // Goes by the table's address and not its contents, so another table with the same fields is
    // not taken for a class.
    const Type* const* found = machine.typeOfClassTable.Find(lua_topointer(L, index));
    return found ? *found : nullptr;
}

// The table maps an object's identity to its box, so pushing one object twice gives the same
// userdata and == holds in scripts. Exactly one value is left on the stack.
void PushObject(Machine& machine, lua_State* L, const RefBase& reference, int objects)
{
    if (!reference)
        return lua_pushnil(L);
    const bool isTableOnTop = objects == 0;
    if (isTableOnTop) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, machine.objects);
        // An absolute index, since the pushes below would shift a relative one. The last step puts
        // the result in the place of this table.
        objects = lua_gettop(L);
    }
    void* const identity = const_cast<void*>(reference.Identity());
    lua_pushlightuserdata(L, identity);
    lua_rawget(L, objects);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        // The object's own type decides the metatable, so an object handed out as its base class
        // still gets that of the derived one.
        const Type& type = reference.Untyped()->GetType();
        const int metatable = MetatableOf(machine, L, type);
        PushBox(L, Value(type, reference), metatable);
        lua_pushlightuserdata(L, identity);
        lua_rawget(L, objects);
        if (lua_isnil(L, -1)) { // as it is unless a finaliser pushed the object while its box was made
            lua_pop(L, 1);
            lua_pushlightuserdata(L, identity);
            lua_pushvalue(L, -2);
            lua_rawset(L, objects);
        } else {
            // The box already in the table wins and the new one is left to the collector;
            // otherwise one object would have two userdata.
            lua_replace(L, -2);
        }
    }
    if (isTableOnTop)
        lua_replace(L, -2);
}

std::string Describe(Machine& machine, lua_State* L, int index)
{
    // Class tables and value tables are tried first, as both would otherwise be reported as a mere
    // "table".
    if (const Type* type = lua_istable(L, index) ? TypeAt(machine, L, index) : nullptr)
        return "the class " + type->name;
    if (const Shape* shape = lua_istable(L, index) ? ShapeAt(machine, L, index) : nullptr)
        return shape->type->name;
    const Box* box = BoxAt(L, index);
    if (!box || !box->value.HasValue())
        return luaL_typename(L, index);
    if (const Ref<View> view = Cast<View>(box->value.AsObject()))
        return view->Viewed().name;
    if (box->value.GetKind() != Kind::Class)
        return box->value.GetType().name;
    // LastType still answers when the object is gone, which is how a destroyed one can be named.
    const RefBase& reference = box->value.Unchecked<RefBase>();
    return (reference ? "" : "destroyed ") + reference.LastType()->name;
}

void Refuse(Machine& machine, lua_State* L, int index, const Type& type, std::string_view role)
{
    Refuse(type, Describe(machine, L, index), role);
}

void Refuse(const Type& type, std::string_view got, std::string_view role)
{
    // An empty role drops its colon too: "self: expected Image, got nil" against "expected Image,
    // got nil".
    throw Error("{}{}expected {}, got {}", role, role.empty() ? "" : ": ", type.name, got);
}

Self SelfOf(Machine& machine, lua_State* L, int index, const Type& type)
{
    // A table can only be the class table or a value of the struct, so it is settled here and
    // never reaches the box tests.
    if (lua_type(L, index) == LUA_TTABLE) {
        if (TypeAt(machine, L, index) == &type)
            return {.is = Self::Is::ClassTable};
        const Shape* shape = ShapeOf(machine, L, type);
        return shape && IsOfShape(L, index, *shape) ? Self{.is = Self::Is::Value, .shape = shape} : Self{};
    }
    Box* box = BoxAt(L, index);
    if (!box)
        return {};
    // Derived classes are admitted here, while a struct below must be of exactly this type.
    if (RefCounted* object = box->value.AsObject(); object && object->GetType().IsA(type))
        return {.is = Self::Is::Object, .object = object, .box = box};
    if (type.kind == Kind::Struct && box->value.HasValue() && &box->value.GetType() == &type)
        return {.is = Self::Is::Value, .box = box};
    // Kept apart from Foreign so that a caller can tell a destroyed object from one of the wrong
    // type.
    if (box->value.GetKind() == Kind::Class && !box->value.AsObject() &&
        box->value.Unchecked<RefBase>().LastType()->IsA(type))
        return {.is = Self::Is::Destroyed, .box = box};
    return {};
}

// ---- The direct way

Step StepOf(Machine& machine, lua_State* L, const Type& type)
{
    Step step;
    step.type = &type;
    switch (type.kind) {
    case Kind::Class:
        step.form = Step::Form::Object;
        // The type stands last in its own lineage, so this is its index there. ReadRaw then tests
        // descent with one comparison: for C with lineage A, B, C the depth is 2, and an object
        // passes if its lineage has C at index 2.
        step.depth = static_cast<uint32_t>(type.lineage.size() - 1);
        break;
    case Kind::Float:
        step.form = Step::Form::Number;
        step.isSingle = type.operations->size == sizeof(float);
        break;
    case Kind::Integer:
    case Kind::Enum: step.form = Step::Form::Whole; break;
    case Kind::Bool: step.form = Step::Form::Boolean; break;
    case Kind::String: step.form = Step::Form::Text; break;
    case Kind::Type: step.form = Step::Form::Class; break;
    case Kind::Any: step.form = Step::Form::Any; break;
    case Kind::Struct:
        // A struct without a shape is left with no raw form, like the kinds not listed, so its
        // values go the general way.
        if (const Shape* shape = ShapeOf(machine, L, type)) {
            step.form = Step::Form::Value;
            step.shape = shape;
        }
        break;
    default: break;
    }
    return step;
}

namespace {

// What ReadAnything gives, where a value table's fields are read by the raw rule.
bool ReadRawAny(Machine& machine, lua_State* L, int index, RawArgument& raw, RawRoom& rooms)
{
    if (const Box* box = BoxAt(L, index)) { // read in place, for the stack keeps the box until the call returns
        raw.place = &box->value;
        return true;
    }
    if (rooms.isAnyTaken || lua_isnil(L, index))
        return false;
    Value& value = *new (rooms.anyRoom) Value();
    // Set before the reads below, which may fail, because RawRoom destroys the Value only when
    // this flag is up.
    rooms.isAnyTaken = true;
    raw.place = &value;
    if (const Shape* shape = lua_istable(L, index) ? ShapeAt(machine, L, index) : nullptr)
        return ReadRawValueTable(L, index, *shape, value.Construct(*shape->type));
    value = ReadAnything(machine, L, index);
    return true;
}

} // namespace

bool ReadRawOutOfLine(Machine& machine, lua_State* L, int index, const Step& step, RawArgument& raw, std::byte* room,
                      RawRoom& rooms)
{
    switch (step.form) {
    case Step::Form::Whole:
        if (!ReadNumber(L, index, raw.number))
            return false;
        // The fraction is cut towards zero before the range is checked: 2.7 gives 2 and -2.7 gives
        // -2.
        raw.number = std::trunc(raw.number);
        return step.type->HoldsWhole(raw.number);
    // lua_tolstring turns a number into a string in its own stack slot, which then keeps the text
    // alive. It gives null for anything but a string or a number.
    case Step::Form::Text: raw.text.data = lua_tolstring(L, index, &raw.text.size); return raw.text.data != nullptr;
    case Step::Form::Class:
        raw.place = lua_istable(L, index) ? TypeAt(machine, L, index) : nullptr;
        return raw.place != nullptr;
    case Step::Form::Any: return ReadRawAny(machine, L, index, raw, rooms);
    case Step::Form::Value: raw.place = room; return ReadRawValueTable(L, index, *step.shape, room);
    default: return false;
    }
}

// ---- The general way: how well a value fits

namespace {

Fit When(bool condition, Fit fit = Fit::Exact)
{
    return condition ? fit : Fit::None;
}

// Nil stands for no object, no function, the empty text and the empty list.
Fit FitOfNil(const Type& type)
{
    switch (type.kind) {
    case Kind::Class:
    case Kind::Callback:
    case Kind::Event:
    case Kind::Script:
    case Kind::Optional: return Fit::Close;
    case Kind::String:
    case Kind::Map:
    case Kind::Type: return Fit::Loose;
    // A list that cannot be resized has a fixed length, so nil cannot stand for an empty one.
    case Kind::List: return When(type.list->resize, Fit::Loose);
    default: return Fit::None;
    }
}

Fit FitOfNumber(double number, const Type& type)
{
    // A whole number prefers a whole type: 3 is Exact for an Integer and Close for a Float, while
    // 3.5 is Loose for an Integer, where its fraction is lost, and Exact for a Float.
    const bool isWhole = number == std::trunc(number);
    switch (type.kind) {
    case Kind::Integer:
    case Kind::Enum: return isWhole ? Fit::Exact : Fit::Loose;
    case Kind::Float: return isWhole ? Fit::Close : Fit::Exact;
    default: return When(type.kind == Kind::String, Fit::Loose);
    }
}

// As everywhere in Lua, a number serves as a string, and a string that spells a number as that number.
Fit FitOfString(bool spellsNumber, const Type& type)
{
    if (type.kind == Kind::Integer || type.kind == Kind::Float || type.kind == Kind::Enum)
        return When(spellsNumber, Fit::Loose);
    return When(type.kind == Kind::String);
}

Fit FitOfBox(Machine& machine, lua_State* L, int index, const Box& box, const Type& type)
{
    if (type.kind == Kind::Class || type.kind == Kind::Struct) {
        const Self self = SelfOf(machine, L, index, type);
        // An overload that takes the object's own class thus beats one that takes a base of it.
        if (self.is == Self::Is::Object)
            return &self.object->GetType() == &type ? Fit::Exact : Fit::Close;
        // A destroyed object ends as None here, and ReadPlace then refuses it in the words of
        // Describe.
        return When(self.is == Self::Is::Value);
    }
    const Ref<View> view = Cast<View>(box.value.AsObject());
    if (view && &type == &TypeOf<ScriptTable>()) // which lets a function change the container in place
        return Fit::Loose;
    return When(view && &view->Viewed() == &type && type.kind != Kind::Event);
}

Fit FitOfTable(Machine& machine, lua_State* L, int index, const Type& type)
{
    // The order matters: class tables and shaped tables are ruled out before the last lines take
    // what is left for a plain table. Without that, a struct's table could be read as a list.
    if (TypeAt(machine, L, index))
        return When(type.kind == Kind::Type);
    if (type.kind == Kind::Struct && SelfOf(machine, L, index, type).is == Self::Is::Value)
        return Fit::Exact;
    if (ShapeAt(machine, L, index)) // of another type
        return Fit::None;
    // The keys are not looked at here, so a table that is graded Loose may still be refused when
    // it is read.
    if (type.kind == Kind::Struct)
        return Fit::Loose;
    return When(type.kind == Kind::List || type.kind == Kind::Map || &type == &TypeOf<ScriptTable>());
}

} // namespace

Fit FitOf(Machine& machine, lua_State* L, int index, const Type& type)
{
    // Tested before nil, so that nil suits a parameter of any value too. Being Loose, it loses to
    // an overload with a better grade.
    if (type.kind == Kind::Any)
        return Fit::Loose;
    if (lua_isnil(L, index))
        return FitOfNil(type);
    if (type.kind == Kind::Optional)
        return FitOf(machine, L, index, *type.element);
    switch (lua_type(L, index)) {
    case LUA_TBOOLEAN: return When(type.kind == Kind::Bool);
    case LUA_TNUMBER: return FitOfNumber(lua_tonumber(L, index), type);
    case LUA_TSTRING: return FitOfString(lua_isnumber(L, index), type);
    case LUA_TFUNCTION: return When(type.callback || &type == &TypeOf<ScriptFunction>());
    case LUA_TTABLE: return FitOfTable(machine, L, index, type);
    default: return BoxAt(L, index) ? FitOfBox(machine, L, index, *BoxAt(L, index), type) : Fit::None;
    }
}

// ---- The general way: reading

namespace {

// The top is turned into an absolute index, because ReadPlace pushes values of its own and a
// relative index would then point elsewhere.
void ReadPlaceOnTop(Machine& machine, lua_State* L, const Type& type, void* place)
{
    ReadPlace(machine, L, lua_gettop(L), type, place);
    lua_pop(L, 1);
}

void ReadList(Machine& machine, lua_State* L, int index, const Type& type, void* list)
{
    const size_t count = lua_objlen(L, index);
    // A resizable list takes the table's length, while a fixed one must match it before any
    // element is written: three elements given {1, 2} throw "expected 3 elements, got 2".
    if (type.list->resize)
        type.list->resize(list, count);
    else if (count != type.list->size(list))
        throw Error("expected {} elements, got {}", type.list->size(list), count);
    for (size_t i = 0; i < count; ++i) {
        // Raw access runs no metamethods. A nil in a hole goes through ReadPlace like any value,
        // so it is refused for a number and leaves the default for an object.
        lua_rawgeti(L, index, static_cast<int>(i + 1));
        ReadPlaceOnTop(machine, L, *type.element, type.list->at(list, i));
    }
}

void ReadMap(Machine& machine, lua_State* L, int index, const Type& type, void* map)
{
    for (lua_pushnil(L); lua_next(L, index);) {
        const Value key = Value::DefaultOf(*type.key);
        lua_pushvalue(L, -2); // reading may change a key, which would confuse lua_next
        // This takes the copied key off the stack and the next line takes the value, which leaves
        // the original key for lua_next. The key comes first because insert needs it to give the
        // element's place.
        ReadPlaceOnTop(machine, L, *type.key, key.Address());
        ReadPlaceOnTop(machine, L, *type.element, type.map->insert(map, key.Address()));
    }
}

// A struct, or a view of a list or a map.
void ReadFromBox(const Box& box, const Type& type, void* place)
{
    const Ref<View> view = Cast<View>(box.value.AsObject());
    type.operations->assign(place, view ? view->Resolve() : box.value.Address());
}

// The number rule of ReadRaw, with what it refuses explained.
void ReadNumberPlace(Machine& machine, lua_State* L, int index, const Type& type, void* place)
{
    double number = 0;
    if (!ReadNumber(L, index, number))
        Refuse(machine, L, index, type);
    // FitOf does not look at the range, so a number that the type cannot hold gets this far and is
    // refused here with its value.
    if (!type.WriteNumber(place, number))
        throw Error("{} does not fit the {}", number, type.name);
}

} // namespace

void ReadPlace(Machine& machine, lua_State* L, int index, const Type& type, void* place)
{
    // The cases below lean on this check: past it, a Class that is not nil has a box with a live
    // object, and a List or a Map without a box has a table.
    if (FitOf(machine, L, index, type) == Fit::None)
        Refuse(machine, L, index, type);
    // Nil leaves the place untouched, so the default already there becomes the result, such as no
    // object or an unset optional.
    if (lua_isnil(L, index))
        return;
    luaL_checkstack(L, kStackPerLevel, "nested too deeply");
    const Box* box = BoxAt(L, index);
    switch (type.kind) {
    case Kind::Bool: *static_cast<bool*>(place) = lua_toboolean(L, index); return;
    case Kind::Integer:
    case Kind::Enum:
    case Kind::Float: return ReadNumberPlace(machine, L, index, type, place);
    case Kind::String: *static_cast<std::string*>(place) = TextAt(L, index); return;
    case Kind::Class: *static_cast<RefBase*>(place) = box->value.Unchecked<RefBase>(); return;
    case Kind::Struct:
        if (box)
            return ReadFromBox(*box, type, place);
        if (const Shape* shape = ShapeOf(machine, L, type))
            return ReadValueTable(machine, L, index, *shape, place);
        return ReadStructFromTable(machine, L, index, type, place);
    case Kind::List: return box ? ReadFromBox(*box, type, place) : ReadList(machine, L, index, type, place);
    case Kind::Map: return box ? ReadFromBox(*box, type, place) : ReadMap(machine, L, index, type, place);
    case Kind::Optional: return ReadPlace(machine, L, index, *type.element, type.optional->emplace(place));
    case Kind::Callback:
    case Kind::Event: return BindCallback(machine, L, index, type, place);
    case Kind::Type: *static_cast<const Type**>(place) = TypeAt(machine, L, index); return;
    case Kind::Any: *static_cast<Value*>(place) = ReadAnything(machine, L, index); return;
    case Kind::Script:
        *static_cast<ScriptReference*>(place) = ScriptReference(std::make_shared<Anchor>(machine, L, index));
        return;
    default: return;
    }
}

void ReadValue(Machine& machine, lua_State* L, int index, const Type& type, Value& into)
{
    // The two kinds that most arguments are, without constructing a default first.
    if (type.kind == Kind::Float && type.operations->size == sizeof(float)) {
        // Failing here is no error yet: a number too large for a float, or no number at all, falls
        // through to ReadPlace, which words the refusal.
        if (double number = 0; ReadNumber(L, index, number) && FitsSingle(number))
            return static_cast<void>(into.Emplace<float>(type, static_cast<float>(number)));
    } else if (type.kind == Kind::Class) {
        const Box* box = BoxAt(L, index);
        if (const RefCounted* object = box ? box->value.AsObject() : nullptr; object && object->GetType().IsA(type))
            return static_cast<void>(into.Emplace<RefBase>(type, object));
    }
    ReadPlace(machine, L, index, type, into.Construct(type));
}

Value Read(Machine& machine, lua_State* L, int index, const Type& type)
{
    Value value;
    ReadValue(machine, L, index, type, value);
    return value;
}

void ReadField(Machine& machine, lua_State* L, int index, const Member& field, void* place)
{
    // Each level puts its own field in front, so a nested fault spells out its path, as in
    // "Line.start: Point.x: expected float, got boolean".
    try {
        ReadPlace(machine, L, index, *field.type, place);
    } catch (const Error& fault) {
        throw Error("{}.{}: {}", field.owner->name, field.name, fault.what());
    }
}

void ReadStructFromTable(Machine& machine, lua_State* L, int index, const Type& type, void* value)
{
    // Goes by the table's keys and not by the struct's fields, so {x = 1} sets x and leaves y as
    // it was, and a misspelt key is refused instead of being passed over.
    for (lua_pushnil(L); lua_next(L, index);) {
        // The key's type is tested first, so a number key, as in {1, 2}, is refused and not looked
        // up by its digits.
        const Member* member = lua_type(L, -2) == LUA_TSTRING ? FindForScripts(type, TextAt(L, -2)) : nullptr;
        if (!member || member->form != Member::Form::Field || member->isStatic)
            Refuse(type, "a table with other keys");
        ReadField(machine, L, lua_gettop(L), *member, member->Address(value));
        lua_pop(L, 1);
    }
}

Value ReadAnything(Machine& machine, lua_State* L, int index)
{
    if (const Box* box = BoxAt(L, index))
        return box->value;
    switch (lua_type(L, index)) {
    case LUA_TBOOLEAN: return lua_toboolean(L, index) != 0;
    case LUA_TNUMBER: return lua_tonumber(L, index);
    case LUA_TSTRING: return TextAt(L, index);
    case LUA_TFUNCTION: return Read(machine, L, index, TypeOf<ScriptFunction>());
    case LUA_TTABLE:
        // A shaped table becomes its struct and a class table becomes the class, while any other
        // table stays in Lua behind a reference.
        if (const Shape* shape = ShapeAt(machine, L, index))
            return Read(machine, L, index, *shape->type);
        return Read(machine, L, index, TypeAt(machine, L, index) ? TypeOf<const Type*>() : TypeOf<ScriptTable>());
    // Nil, threads and other libraries' userdata give an empty value without an error.
    default: return {};
    }
}

void BindCallback(Machine& machine, lua_State* L, int index, const Type& type, void* callback)
{
    const ScriptFunction function(std::make_shared<Anchor>(machine, L, index));
    const auto call = [function](std::span<const Value> arguments, Value& result) {
        function.Invoke(arguments, result);
    };
    // The identity goes along because the lambda itself offers nothing by which two bindings could
    // be compared.
    type.callback->bind(callback, call, function.Identity());
}

// ---- Pushing

namespace {

void PushList(Machine& machine, lua_State* L, const Type& type, void* list, const Member* from)
{
    luaL_checkstack(L, kStackPerLevel, "nested too deeply");
    lua_createtable(L, static_cast<int>(type.list->size(list)), 0);
    for (size_t i = 0; i < type.list->size(list); ++i) {
        Push(machine, L, *type.element, type.list->at(list, i), from);
        // An element that pushes nil, such as an unset optional, leaves a hole, and those after it
        // keep their index.
        lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
}

void PushMap(Machine& machine, lua_State* L, const Type& type, void* map, const Member* from)
{
    luaL_checkstack(L, kStackPerLevel, "nested too deeply");
    lua_newtable(L);
    type.map->forEach(map, [&](const void* key, void* value) {
        Push(machine, L, *type.key, const_cast<void*>(key), from);
        Push(machine, L, *type.element, value, from);
        // Nil cannot be a key in a Lua table and rawset would raise an error, so an entry whose
        // key comes out as nil is dropped with its value.
        lua_isnil(L, -2) ? lua_pop(L, 2) : lua_rawset(L, -3);
    });
}

void PushReference(Machine& machine, lua_State* L, const ScriptReference& reference)
{
    // An anchor belongs to one machine, so a function or a table from another goes out as nil.
    if (reference && reference.GetAnchor()->machine.get() == &machine)
        reference.GetAnchor()->Push(L);
    else
        lua_pushnil(L);
}

} // namespace

void Push(Machine& machine, lua_State* L, const Type& type, void* value, const Member* from)
{
    switch (type.kind) {
    case Kind::Bool: return lua_pushboolean(L, *static_cast<bool*>(value));
    case Kind::Integer:
    case Kind::Enum:
    case Kind::Float: return lua_pushnumber(L, type.ReadNumber(value));
    case Kind::String: return PushNativeText(L, *static_cast<std::string*>(value));
    case Kind::Class: return PushObject(machine, L, *static_cast<RefBase*>(value));
    case Kind::Struct:
        if (const Shape* shape = ShapeOf(machine, L, type))
            return PushValueTable(L, *shape, value);
        // The script gets a box with its own copy, so changing that does not change the struct it
        // came from.
        return PushBox(L, Value::CopyOf(type, value), MetatableOf(machine, L, type));
    case Kind::List: return PushList(machine, L, type, value, from);
    case Kind::Map: return PushMap(machine, L, type, value, from);
    case Kind::Any: return Push(machine, L, *static_cast<Value*>(value), from);
    case Kind::Script: return PushReference(machine, L, *static_cast<ScriptReference*>(value));
    case Kind::Optional:
        value = type.optional->get(value);
        return value ? Push(machine, L, *type.element, value, from) : lua_pushnil(L);
    case Kind::Callback:
        return type.callback->isSet(value) ? machine.upcalls.pushCallback(machine, L, Value::CopyOf(type, value), from)
                                           : lua_pushnil(L);
    case Kind::Type:
        if (const Type* named = *static_cast<const Type**>(value))
            return machine.upcalls.pushClassTable(machine, L, *named);
        [[fallthrough]];
    default: return lua_pushnil(L);
    }
}

void Push(Machine& machine, lua_State* L, const Value& value, const Member* from)
{
    value.HasValue() ? Push(machine, L, value.GetType(), value.Address(), from) : lua_pushnil(L);
}

int PushResult(Machine& machine, lua_State* L, const Value& result, const Member* from)
{
    // No value at all differs from nil: select("#", f()) gives 0 for such a function.
    if (!result.HasValue())
        return 0;
    if (result.GetKind() != Kind::Tuple) {
        Push(machine, L, result, from);
        return 1;
    }
    const std::vector<TuplePart>& parts = result.GetType().parts;
    // Room for all the parts is made up front, with some to spare for the pushes themselves. Only
    // this function spreads a tuple, as Push has no case for one and would give nil.
    luaL_checkstack(L, static_cast<int>(parts.size()) + LUA_MINSTACK, "too many results");
    for (const TuplePart& part : parts)
        Push(machine, L, *part.type, part.locate(result.Address()), from);
    return static_cast<int>(parts.size());
}

} // namespace vandrel::lua
