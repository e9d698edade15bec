/*
 * Gives scripts live access to native lists, maps and events. PushField starts a way from the
 * owning object, and PushPlace either pushes what lies there or, for a container, boxes a view
 * that keeps the way. A view got from another wraps the outer one's way in its own, so each use
 * walks from the object inwards. Scripts call in through PushOperation, which finds the view and
 * runs the operation; changes pass through ResolveForWriting or, for an event's handlers, Resolve.
 */
#include "engine/script/ValueViews.h"

#include "engine/script/Values.h"

namespace vandrel::lua {
namespace {

// Stack places of an operation's arguments: the view, then a key, index, element or function, then
// the value of an assignment.
constexpr int kSelf = 1, kFirst = 2, kSecond = 3;

} // namespace

bool View::Suits(const Type& type)
{
    // An optional is judged by what it holds: an optional list suits, an optional number does not.
    return type.kind == Kind::Optional ? Suits(*type.element) : type.list || type.map || type.kind == Kind::Event;
}

void View::PushField(Machine& machine, lua_State* L, const Member& field, RefCounted* owner)
{
    // The way holds the owner by reference count and checks for destruction before it takes the
    // address, so a view that outlives its object gives an error. The member is held by plain
    // reference and must outlive the view.
    PushPlace(machine, L, field, *field.type, [&field, owner = RefBase(owner)]() -> void* {
        if (owner.IsDestroyed())
            throw Error("the object has been destroyed");
        return field.Address(owner.Untyped());
    });
}

void* View::Resolve() const
{
    if (void* container = way())
        return container;
    throw Error("the {} is no longer there", viewed.name);
}

template <View::Operation operation>
void View::PushOperation(Machine& machine, lua_State* L)
{
    const lua_CFunction function = [](lua_State* L) {
        Machine& machine = *ContextOf<Machine*>(L);
        // Pads missing arguments with nil and cuts surplus ones, so the operations can read both
        // places without checking the count.
        lua_settop(L, kSecond);
        const Box* box = BoxAt(L, kSelf);
        // This reference keeps the view alive through the call, even if the operation leads to the
        // box being collected.
        const Ref<View> view = Cast<View>(box ? box->value.AsObject() : nullptr);
        if (!view)
            return luaL_error(L, "a method of a list, a map or an event is called with a colon");
        return machine.Enter(
            L, [&] { return (*view.*operation)(machine, L); }, [&] { return SubjectOf(view->field); });
    };
    PushContext(L, &machine);
    lua_pushcclosure(L, function, 1);
}

// One metatable serves every view of the machine; whether it is a list, a map or an event is
// decided inside each operation.
int View::Metatable(Machine& machine, lua_State* L)
{
    if (machine.viewMetatable != LUA_NOREF)
        return machine.viewMetatable;
    const std::pair<const char*, void (*)(Machine&, lua_State*)> entries[] = {
        {"__index", PushOperation<&View::Index>},     {"__newindex", PushOperation<&View::NewIndex>},
        {"__len", PushOperation<&View::Length>},      {"ToTable", PushOperation<&View::ToTable>},
        {"Add", PushOperation<&View::Add>},           {"Remove", PushOperation<&View::Remove>},
        {"RemoveAt", PushOperation<&View::RemoveAt>}, {"Clear", PushOperation<&View::Clear>},
    };
    lua_newtable(L);
    for (const auto& [name, push] : entries) {
        push(machine, L);
        lua_setfield(L, -2, name);
    }
    SealMetatable(machine, L, true);
    const int made = luaL_ref(L, LUA_REGISTRYINDEX);
    if (machine.viewMetatable != LUA_NOREF) // a finaliser made it first
        machine.Unreference(made);
    else
        machine.viewMetatable = made;
    return machine.viewMetatable;
}

// A container within a container is a view in turn; anything else is pushed as it is now.
void View::PushPlace(Machine& machine, lua_State* L, const Member& field, const Type& type, Way way)
{
    // Walks the way once now: an absent entry becomes nil here, while a view made below walks it
    // again on each use.
    void* const place = way();
    if (!place)
        return lua_pushnil(L);
    if (!Suits(type))
        return Push(machine, L, type, place);
    if (type.kind != Kind::Optional)
        return PushBox(L, MakeRef<View>(field, type, std::move(way)), Metatable(machine, L));
    // Steps into the optional with a way that looks again each time, because it may be emptied
    // while a script still holds the view.
    PushPlace(machine, L, field, *type.element, [&type, way] {
        void* const optional = way();
        return optional ? type.optional->get(optional) : nullptr;
    });
}

int View::Index(Machine& machine, lua_State* L) const
{
    // The ways below capture this reference, so an inner view keeps the outer one it depends on.
    const Ref<const View> self = this;
    if (viewed.list && lua_type(L, kFirst) == LUA_TNUMBER) {
        // An index out of range throws now, but the way checks again: after list[3] of three is
        // kept and one element removed, position 2 is no longer below the count, and the kept view
        // reports that it is gone.
        PushPlace(machine, L, field, *viewed.element, [self, position = PositionAt(machine, L, kFirst, Count())] {
            return position < self->Count() ? self->viewed.list->at(self->Resolve(), position) : nullptr;
        });
        return 1;
    }
    // Entries come before methods, so in a map with text keys an entry named "Add" hides the
    // method; a key that is not there falls through to the methods.
    if (viewed.map && FitOf(machine, L, kFirst, *viewed.key) != Fit::None) {
        PushPlace(machine, L, field, *viewed.element, [self, key = Read(machine, L, kFirst, *viewed.key)] {
            return self->viewed.map->find(self->Resolve(), key.Address());
        });
        if (!lua_isnil(L, -1))
            return 1;
    }
    return PushMethod(machine, L);
}

int View::PushMethod(Machine& machine, lua_State* L) const
{
    // Metamethods lie in the same table as the methods, so names with two underscores are held
    // back from scripts.
    if (lua_type(L, kFirst) != LUA_TSTRING || TextAt(L, kFirst).starts_with("__"))
        return 0;
    lua_rawgeti(L, LUA_REGISTRYINDEX, machine.viewMetatable);
    lua_pushvalue(L, kFirst);
    lua_rawget(L, -2);
    return 1;
}

// One past the end of a list appends; nil takes an entry out of a map.
int View::NewIndex(Machine& machine, lua_State* L) const
{
    if (viewed.kind == Kind::Event)
        throw Error("an event is changed with Add and Remove");
    if (viewed.map && lua_isnil(L, kSecond)) {
        lua_settop(L, kFirst);
        return Remove(machine, L);
    }
    // The element is converted before the container is touched; otherwise a refused value would
    // leave a new, empty entry behind.
    const Value element = Read(machine, L, kSecond, *viewed.element);
    void* place = nullptr;
    if (viewed.map) {
        const Value key = Read(machine, L, kFirst, *viewed.key);
        place = viewed.map->insert(ResolveForWriting(), key.Address());
    } else {
        // The limit is one past the length: with three elements, index 4 gives position 3, which
        // equals the count and makes the list grow to four.
        const size_t position = PositionAt(machine, L, kFirst, Count() + 1);
        if (position == Count())
            Resize(position + 1);
        // The place is taken after the resize, which may have moved the elements.
        place = viewed.list->at(ResolveForWriting(), position);
    }
    viewed.element->operations->assign(place, element.Address());
    return 0;
}

int View::Length(Machine&, lua_State* L) const
{
    lua_pushnumber(L, static_cast<double>(Count()));
    return 1;
}

int View::ToTable(Machine& machine, lua_State* L) const
{
    // Works from a copy of the whole container, so the result does not follow later changes as the
    // view does.
    Push(machine, L, Value::CopyOf(viewed, Resolve()));
    return 1;
}

int View::Add(Machine& machine, lua_State* L) const
{
    if (viewed.kind == Kind::Event) {
        if (!lua_isfunction(L, kFirst))
            Refuse(machine, L, kFirst, viewed);
        BindCallback(machine, L, kFirst, viewed, Resolve());
        return 0;
    }
    if (viewed.list) {
        // Puts the index of the next free place under the element, so that NewIndex sees the same
        // stack as for list[#list + 1] = element. A map already has its key and value there.
        lua_pushnumber(L, static_cast<double>(Count() + 1));
        lua_insert(L, kFirst);
    }
    return NewIndex(machine, L);
}

// A key from a map, or a function from an event.
int View::Remove(Machine& machine, lua_State* L) const
{
    if (viewed.list)
        throw Error("a list has RemoveAt");
    if (viewed.map) {
        const Value key = Read(machine, L, kFirst, *viewed.key);
        viewed.map->erase(ResolveForWriting(), key.Address());
    } else {
        // Matches by the function's address, so a script must pass the very function it added; a
        // new closure with the same body is another.
        static_cast<EventBase*>(Resolve())->RemoveIdentity(lua_topointer(L, kFirst));
    }
    return 0;
}

int View::RemoveAt(Machine& machine, lua_State* L) const
{
    // Checked before anything moves, so a list of fixed length is left as it was.
    if (!viewed.list || !viewed.list->resize)
        throw Error("only a list that can shrink has RemoveAt");
    const size_t count = Count(), position = PositionAt(machine, L, kFirst, count);
    void* const list = ResolveForWriting();
    // Closes the gap from the left: removing index 2 of four copies the third element to the
    // second place and the fourth to the third, and the resize drops the last.
    for (size_t i = position; i + 1 < count; ++i)
        viewed.element->operations->assign(viewed.list->at(list, i), viewed.list->at(list, i + 1));
    Resize(count - 1);
    return 0;
}

int View::Clear(Machine&, lua_State*) const
{
    // Assigns the type's default as a whole, which needs no resize and so works for a list of
    // fixed length too.
    viewed.operations->assign(ResolveForWriting(), Value::DefaultOf(viewed).Address());
    return 0;
}

size_t View::Count() const
{
    if (viewed.kind == Kind::Event)
        throw Error("an event has no length");
    return viewed.list ? viewed.list->size(Resolve()) : viewed.map->size(Resolve());
}

// The count is the highest index allowed, which for an append is one more than the length; the
// message therefore asks for the length itself. Values below 1 are refused before the cast, which
// would turn -1 into a huge number.
size_t View::PositionAt(Machine& machine, lua_State* L, int index, size_t count) const
{
    const int fromOne = Read(machine, L, index, TypeOf<int>()).Unchecked<int>();
    if (fromOne < 1 || static_cast<size_t>(fromOne) > count)
        throw Error("index {} is out of range (length {})", fromOne, Count());
    return fromOne - 1;
}

// Nested views carry the outermost field, so a list inside a read-only field is read-only at any
// depth.
void* View::ResolveForWriting() const
{
    if (!field.isWritable && !field.isMadeOnDemand && viewed.kind != Kind::Event)
        throw Error("it is read-only");
    return Resolve();
}

void View::Resize(size_t count) const
{
    if (!viewed.list->resize)
        throw Error("the list has a fixed length");
    viewed.list->resize(ResolveForWriting(), count);
}

} // namespace vandrel::lua
