// A script's live window on a list, a map or an event that lies in a native field. Part of the values layer
// (Values.h). Private to this library.
#pragma once

#include "engine/script/Machine.h"

namespace vandrel::lua {

// It keeps the way to its container and walks it anew on each use, so it never points into freed memory.
class View : public RefCounted {
public:
    using Way = std::function<void*()>;

    static bool Suits(const Type& type);

    // `owner` is null for a static field.
    static void PushField(Machine& machine, lua_State* L, const Member& field, RefCounted* owner);

    View(const Member& field, const Type& viewed, Way way) : field(field), viewed(viewed), way(std::move(way)) {}

    const Type& Viewed() const { return viewed; }

    // Throws when the container is no longer there.
    void* Resolve() const;

private:
    using Operation = int (View::*)(Machine&, lua_State*) const;

    template <Operation operation>
    static void PushOperation(Machine& machine, lua_State* L);
    static int Metatable(Machine& machine, lua_State* L);
    static void PushPlace(Machine& machine, lua_State* L, const Member& field, const Type& type, Way way);

    int Index(Machine& machine, lua_State* L) const;
    int NewIndex(Machine& machine, lua_State* L) const;
    int Length(Machine& machine, lua_State* L) const;
    int ToTable(Machine& machine, lua_State* L) const;
    int Add(Machine& machine, lua_State* L) const;
    int Remove(Machine& machine, lua_State* L) const;
    int RemoveAt(Machine& machine, lua_State* L) const;
    int Clear(Machine& machine, lua_State* L) const;

    int PushMethod(Machine& machine, lua_State* L) const;
    size_t Count() const;
    size_t PositionAt(Machine& machine, lua_State* L, int index, size_t count) const;
    void* ResolveForWriting() const;
    void Resize(size_t count) const;

    const Member& field;
    const Type& viewed;
    Way way; // gives null for what is not there
};

} // namespace vandrel::lua
