// One Lua state, and the two doors between it and native code. Private to this library.
//
// Any call into LuaJIT that may allocate may run the collector, and with it a script's finaliser, which may call the
// binding again or raise an error that unwinds from that very call. So the binding holds no pointer or reference into
// its own state across such a call, nor hands one a text that lies in native memory: it copies what it needs first. And
// it builds what lasts (a learnt member, a shape, a metatable, a wrapper, a class table) aside, publishing it in one
// step after its last allocation; what another call published in the meantime wins. An error at any allocation leaves
// things as they were, and the next use tries again.
#pragma once

#include "engine/base/Log.h"
#include "engine/reflect/TypeOf.h"

#include <lua.hpp>

#include <bit>
#include <deque>
#include <memory>
#include <unordered_map>

namespace vandrel::lua {

// From addresses to small values, for the lookups that every call makes: open addressing, a power of two in size and
// at most half full. A key is compared, never followed.
template <class T>
class AddressMap {
public:
    const T* Find(const void* key) const
    {
        if (!key || slots.empty())
            return nullptr;
        for (size_t i = SlotOf(key);; i = (i + 1) & (slots.size() - 1)) {
            if (slots[i].key == key)
                return &slots[i].value;
            if (!slots[i].key)
                return nullptr;
        }
    }

    // Replaces what the key had.
    T& Add(const void* key, T value)
    {
        if (2 * (count + 1) > slots.size())
            Grow();
        size_t i = SlotOf(key);
        while (slots[i].key && slots[i].key != key)
            i = (i + 1) & (slots.size() - 1);
        count += !slots[i].key;
        slots[i] = {key, std::move(value)};
        return slots[i].value;
    }

private:
    struct Slot {
        const void* key = nullptr;
        T value{};
    };

    size_t SlotOf(const void* key) const
    {
        return (reinterpret_cast<uintptr_t>(key) >> 3) * 0x9E3779B97F4A7C15u >> shift;
    }

    void Grow()
    {
        std::vector<Slot> old(std::max<size_t>(8, 2 * slots.size()));
        std::swap(old, slots);
        shift = 64 - std::countr_zero(slots.size());
        count = 0;
        for (Slot& slot : old)
            if (slot.key)
                Add(slot.key, std::move(slot.value));
    }

    std::vector<Slot> slots;
    size_t count = 0;
    int shift = 64;
};

// A value type that scripts hold as a plain table of its fields, which share one metatable.
struct Shape {
    struct Slot {
        const Member* field;
        int key;       // the field's name, as a registry reference
        size_t offset; // of the field in the struct, which is trivial
        bool isSingle; // a float of four bytes, which most fields are

        void* In(void* value) const { return static_cast<std::byte*>(value) + offset; }
    };

    const Type* type = nullptr;
    std::vector<Slot> slots;   // empty for a type that is held in a box
    int metatable = LUA_NOREF; // with all its functions, once the shape is published
    const void* metatableIdentity = nullptr;
    int index = LUA_NOREF; // the metatable's own __index, whatever scripts put in its place
    int make = LUA_NOREF;  // a Lua function from the fields, in order, to a new table
};

// How a parameter is read into its raw form (Values.h): what that needs of the parameter's type, side by side, so that
// a call does not go looking for it through the type.
struct Step {
    enum class Form : uint8_t {
        None,   // read only the general way
        Object, // a live object of the class, or of a class derived from it
        Number, // a float
        Whole,  // an integer or an enumeration, which takes a number's whole part
        Boolean,
        Text,  // a text, or a number as its text
        Class, // a class table, for a parameter that takes a Type
        Any,   // anything but nil
        Value, // a value type's table of exactly its type, which has all of its fields
    };

    Form form = Form::None;
    bool isSingle = false; // a float of four bytes, which a number must fit
    uint32_t depth = 0;    // of an object's class in its lineage
    union {
        const Type* type = nullptr;
        const Shape* shape; // of a value type
    };
};

// What a metatable has learnt of a member that scripts have named through it, by the address of the key's text. Lua
// keeps one string for each text, and the binding holds each key that it has learnt, so an address stands for one name.
struct KnownMember {
    const Member* member = nullptr;
    int function = LUA_NOREF; // the Lua function of a method
    bool getsDirectly = false;
    bool setsDirectly = false;
    Step self;                    // of the object or struct of a member that is not static
    Step value;                   // of what the direct way of writing takes
    const Shape* shape = nullptr; // of what the direct way of reading gives, when it is a value type
};
using MemberCache = AddressMap<KnownMember>;

class Machine;

// What the values need of the classes above them, which fill it in (Classes.h): the only way up from below.
struct Upcalls {
    // A new metatable, as a registry reference: of boxes, or of a value type's tables when it has a shape, which it
    // then adopts (ValueTables.h).
    int (*makeMetatable)(Machine& machine, lua_State* L, const Type& type, Shape* shape);
    void (*pushClassTable)(Machine& machine, lua_State* L, const Type& type);
    // A Lua function that calls a native callback, which the member that gave it names in its errors.
    void (*pushCallback)(Machine& machine, lua_State* L, Value callback, const Member* from);
};

class Machine : public std::enable_shared_from_this<Machine> {
public:
    explicit Machine(const Upcalls& upcalls);
    ~Machine();

    // References turn empty at once. The state itself goes when the last call into it has returned.
    void Close();
    bool IsOpen() const { return isOpen; }

    // The door into Lua: runs `work` on an empty stack and gives back what went wrong, with a traceback.
    std::optional<LogEntry> Protect(const std::function<void(lua_State*)>& work);
    bool ProtectAndLog(const std::function<void(lua_State*)>& work);

    // The door out of Lua: runs the body of a C function, and turns what it throws into a script error that opens
    // with `subject()`. Lua's own errors unwind through C++ frames and are not caught here.
    template <class Body, class Subject>
    int Enter(lua_State* L, Body body, Subject subject)
    {
        try {
            const Running running(*this, L);
            return body();
        } catch (const std::exception& fault) {
            PushError(L, subject(), fault.what());
        }
        return lua_error(L);
    }

    // Of the script that is running on this thread; empty when none is.
    static std::string Traceback();

    void Unreference(int reference);

    // Pushes a function of the base library as it was when the classes were bound, whatever scripts have done since,
    // or "metatableOf", which gives a value's own metatable.
    void PushBaseFunction(lua_State* L, const char* name) const
    {
        lua_rawgeti(L, LUA_REGISTRYINDEX, baseLibrary);
        lua_getfield(L, -1, name);
        lua_replace(L, -2);
    }

    const Upcalls upcalls;

    // How many calls from Lua into the binding, and from native code into Lua, are under way. A finaliser that calls
    // the binding does so one door further in than the call that it interrupted.
    int Doors() const { return doors; }

    // The state of each layer, which that layer alone writes; all of it registry references or what they stand for.
    // The values:
    int objects = LUA_NOREF; // a weak table from an object's identity to its one userdata
    int viewMetatable = LUA_NOREF;
    std::unordered_map<const Type*, int> boxMetatables;
    std::deque<Shape> shapes;               // every one ever made: a closure may point at one that was never published
    std::vector<const Shape*> shapeByIndex; // by Type::index, once published; null where it has not been
    std::unordered_map<const void*, const Shape*> shapeOfMetatable;
    struct ShapeInMaking {
        const Type* type;
        Shape* shape;
        int doors; // of the call that makes it, which alone sees it
    };
    std::vector<ShapeInMaking> shapesInMaking;
    // The classes:
    int baseLibrary = LUA_NOREF; // the functions of Lua's base library that the binding's own Lua calls, and its own
    std::unordered_map<const Type*, int> classTables;
    AddressMap<const Type*> typeOfClassTable;
    std::deque<MemberCache> caches; // one for each metatable that the binding has made

private:
    // Calls back into Lua go to the coroutine that called out.
    class Running {
    public:
        Running(Machine& machine, lua_State* L) : machine(machine), before(std::exchange(machine.current, L))
        {
            ++machine.doors;
        }
        ~Running()
        {
            machine.current = before;
            --machine.doors;
        }

    private:
        Machine& machine;
        lua_State* before;
    };

    static void PushError(lua_State* L, const std::string& subject, const char* what);
    void CloseWhenIdle();

    lua_State* main = nullptr;
    lua_State* current = nullptr;
    lua_State* idle = nullptr; // never runs, so its stack is free at any moment, even within a collection
    int trampoline = LUA_NOREF;
    int tracer = LUA_NOREF;
    int depth = 0;
    int doors = 0;
    bool isOpen = true;
};

// Keeps a Lua value from being collected.
struct Anchor {
    Anchor(Machine& machine, lua_State* L, int index);
    Anchor(const Anchor&) = delete;
    ~Anchor() { machine->Unreference(reference); }

    bool IsAlive() const { return machine->IsOpen(); }
    void Push(lua_State* L) const { lua_rawgeti(L, LUA_REGISTRYINDEX, reference); }

    std::shared_ptr<Machine> machine;
    const void* identity;
    int reference;
};

// The binding's own Lua is loaded as chunks named after what they serve, behind this mark; an error points past them,
// at the script that called.
inline constexpr std::string_view kBindingChunk = "=binding ";
void LoadBindingChunk(lua_State* L, std::string_view source, std::string_view serves);

inline void PushText(lua_State* L, std::string_view text)
{
    lua_pushlstring(L, text.data(), text.size());
}

// For a text that lies in native memory, which a finaliser may change: LuaJIT may run one before it copies the text.
// Out of line, so that the room for the copy is not in the frame of every call that might push a text.
[[gnu::noinline]] void PushNativeText(lua_State* L, std::string_view text);

// Empty for what is neither a string nor a number. Like lua_tolstring, it turns a number on the stack into a string.
inline std::string_view TextAt(lua_State* L, int index)
{
    size_t length = 0;
    const char* text = lua_tolstring(L, index, &length);
    return text ? std::string_view(text, length) : std::string_view();
}

// A C function's context lives in its first upvalue.
template <class Context>
void PushContext(lua_State* L, Context context)
{
    static_assert(std::is_trivially_destructible_v<Context>);
    new (lua_newuserdata(L, sizeof(Context))) Context(context);
}

template <class Context>
const Context& ContextOf(lua_State* L)
{
    return *static_cast<const Context*>(lua_touserdata(L, lua_upvalueindex(1)));
}

} // namespace vandrel::lua
