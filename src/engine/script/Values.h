// Values between the Lua stack and native code, by their Type. The lowest layer of the binding: the calls and the
// classes above it use it, and it reaches up to them only through the machine's Upcalls. Private to this library.
// Stack indexes are absolute.
//
// Each kind of value is read by one rule, which both ways of a call share. The direct way reads a value into its raw
// form (ReadRaw) and says nothing when it cannot; the general way (ReadPlace) reads by the same rule, converts what
// only it takes (nil, plain tables for structs, boxes), and explains what it refuses. FitOf tells, for choosing
// between overloads, how well a value suits a type.
#pragma once

#include "engine/script/Machine.h"

namespace vandrel::lua {

// The one kind of userdata that the binding makes. It holds an object, a struct, a view or a native callback.
struct Box {
    static constexpr uint64_t kMark = 0x76616e6472656c21;

    uint64_t mark = kMark;
    Value value;
};

// Null for any other value, another library's userdata too.
inline Box* BoxAt(lua_State* L, int index)
{
    auto* box = static_cast<Box*>(lua_touserdata(L, index));
    return box && lua_objlen(L, index) == sizeof(Box) && box->mark == Box::kMark ? box : nullptr;
}

void PushBox(lua_State* L, Value value, int metatable);

// Locks the metatable on top of the stack against scripts, and gives it a finaliser where its boxes need one.
void SealMetatable(Machine& machine, lua_State* L, bool needsFinaliser);

// The metatable of a type's boxes, or of a value type's tables, as a registry reference; made on first use.
int MetatableOf(Machine& machine, lua_State* L, const Type& type);

// "Class.member", as script errors open.
std::string SubjectOf(const Member& member);

// The nearest member of that name that scripts may see.
const Member* FindForScripts(const Type& type, std::string_view name);

// The described class whose class table is at `index`, or null.
const Type* TypeAt(Machine& machine, lua_State* L, int index);

// The one userdata of an object, or nil. `objects` is where the weak table of them is, when a function has it at hand
// (an upvalue), and 0 otherwise.
void PushObject(Machine& machine, lua_State* L, const RefBase& reference, int objects = 0);

// The script's word for what is there: "nil", "string", "destroyed Image".
std::string Describe(Machine& machine, lua_State* L, int index);

// Throws "expected Vector3, got string", opening with `role` ("self") when there is one. The one spelling of it.
[[noreturn]] void Refuse(Machine& machine, lua_State* L, int index, const Type& type, std::string_view role = {});
[[noreturn]] void Refuse(const Type& type, std::string_view got, std::string_view role = {});

// What the value at `index` is to a class or a struct: the one place that decides it, for a member's self and for a
// parameter of the type alike.
struct Self {
    enum class Is : uint8_t {
        Foreign,    // anything else
        Object,     // a live object of the class, or of a class derived from it
        Destroyed,  // what was such an object
        Value,      // a value of the struct: a table of its shape, or a box
        ClassTable, // the type's own class table
    };

    Is is = Is::Foreign;
    RefCounted* object = nullptr; // of an Object
    const Shape* shape = nullptr; // of a Value that is a table
    Box* box = nullptr;           // of an Object, or of a Value that is a box
};
Self SelfOf(Machine& machine, lua_State* L, int index, const Type& type);

// A number, or a text that spells one, as everywhere in Lua. Nothing else, nil included.
inline bool ReadNumber(lua_State* L, int index, double& number)
{
    number = lua_tonumber(L, index); // 0 for what is no number
    return number != 0 || lua_type(L, index) == LUA_TNUMBER ||
           (lua_type(L, index) == LUA_TSTRING && lua_isnumber(L, index));
}

// ---- The direct way: raw forms.

// A parameter's type that has no raw form gives Form::None.
Step StepOf(Machine& machine, lua_State* L, const Type& type);

// Where the direct way keeps what it reads, on the native stack: the structs of value types, and the Value of the one
// parameter that takes any value and is given something that is not already in a box.
struct RawRoom {
    alignas(std::max_align_t) std::byte structs[Function::kMostParameters][Value::kInlineSize];
    alignas(Value) std::byte anyRoom[sizeof(Value)];
    bool isAnyTaken = false;

    RawRoom() {}
    RawRoom(const RawRoom&) = delete;
    ~RawRoom()
    {
        if (isAnyTaken)
            std::launder(reinterpret_cast<Value*>(anyRoom))->~Value();
    }
};

bool ReadRawOutOfLine(Machine& machine, lua_State* L, int index, const Step& step, RawArgument& raw, std::byte* room,
                      RawRoom& rooms);

// False, with nothing said, for what the general way has to look at: it then reads the same value by the same rule,
// converts what only it takes, or explains. `room` holds a value type's struct. Objects, floats and booleans, which
// most arguments are, are read in line.
inline bool ReadRaw(Machine& machine, lua_State* L, int index, const Step& step, RawArgument& raw, std::byte* room,
                    RawRoom& rooms)
{
    switch (step.form) {
    case Step::Form::Object: {
        const Box* box = BoxAt(L, index);
        raw.object = box ? box->value.AsObject() : nullptr;
        if (!raw.object)
            return false;
        const std::vector<const Type*>& lineage = raw.object->GetType().lineage;
        return step.depth < lineage.size() && lineage[step.depth] == step.type;
    }
    case Step::Form::Number: return ReadNumber(L, index, raw.number) && (!step.isSingle || FitsSingle(raw.number));
    case Step::Form::Boolean: raw.boolean = lua_toboolean(L, index); return lua_type(L, index) == LUA_TBOOLEAN;
    default: return ReadRawOutOfLine(machine, L, index, step, raw, room, rooms);
    }
}

// ---- The general way.

// For choosing between overloads.
enum class Fit { None, Loose, Close, Exact };
Fit FitOf(Machine& machine, lua_State* L, int index, const Type& type);

// Fills a place that holds the type's default, or throws what was expected and what came.
void ReadPlace(Machine& machine, lua_State* L, int index, const Type& type, void* place);

// Fills an empty value, or throws what was expected and what came.
void ReadValue(Machine& machine, lua_State* L, int index, const Type& type, Value& into);
Value Read(Machine& machine, lua_State* L, int index, const Type& type);

// A struct's field; what was wrong names the field.
void ReadField(Machine& machine, lua_State* L, int index, const Member& field, void* place);

// A struct from a plain table of its fields, {x = 1, y = 2}.
void ReadStructFromTable(Machine& machine, lua_State* L, int index, const Type& type, void* value);

// What a parameter that takes any value gets: an object, a struct, a number, a text, a function or table reference.
Value ReadAnything(Machine& machine, lua_State* L, int index);

// Sets a native callback to a Lua function, or adds the function to an event.
void BindCallback(Machine& machine, lua_State* L, int index, const Type& type, void* callback);

// Lists and maps become plain tables. `from` is the member that gives the value, which a native callback in it names
// in its errors.
void Push(Machine& machine, lua_State* L, const Type& type, void* value, const Member* from = nullptr);
void Push(Machine& machine, lua_State* L, const Value& value, const Member* from = nullptr);

// Pushes a result; a tuple gives several.
int PushResult(Machine& machine, lua_State* L, const Value& result, const Member* from = nullptr);

} // namespace vandrel::lua
