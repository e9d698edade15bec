#include "engine/script/Calls.h"

#include "engine/base/Strings.h"
#include "engine/script/Classes.h"
#include "engine/script/Direct.h"
#include "engine/script/Flat.h"
#include "engine/script/IgnoredArguments.h"
#include "engine/script/Marshal.h"
#include "engine/script/Structs.h"
#include "engine/script/View.h"

#include <algorithm>

namespace vandrel::lua {
namespace {

constexpr int kSelf = 1;

// Room for a call's arguments on the native stack, of which only the part in use is ever touched.
class Arguments {
public:
    Arguments() {}
    ~Arguments() { std::destroy_n(values, count); }

    Value& Append() { return *new (values + count++) Value(); }
    Value* Data() { return values; }
    size_t Count() const { return count; }

private:
    size_t count = 0;
    union {
        Value values[Function::kMostParameters];
    };
};

[[noreturn, gnu::noinline]] void RefuseCount(const Function& function, size_t given)
{
    const size_t self = function.isMethod, least = function.required - self, most = function.parameters.size() - self;
    throw Error("takes {} argument{}, got {}{}",
                least == most ? std::to_string(most) : fmt::format("{} to {}", least, most), most == 1 ? "" : "s",
                given - std::min(given, self),
                function.isMethod && given < function.required ? " (a method is called with a colon)" : "");
}

[[noreturn, gnu::noinline]] void RefuseArgument(const Function& function, size_t position, const std::exception& fault)
{
    if (function.isMethod && position == 1)
        throw Error("self: {}", fault.what());
    throw Error("argument {}: {}", position - function.isMethod, fault.what());
}

bool IgnoresTheRest(const Function& function)
{
    return !function.parameters.empty() && function.parameters.back() == &TypeOf<IgnoredArguments>();
}

// Continues after the arguments that are already there; parameter i comes from stack index i + 1.
void ReadArguments(Machine& machine, lua_State* L, const Function& function, size_t given, Arguments& arguments)
{
    if (given > function.required && IgnoresTheRest(function))
        given = std::min(given, function.parameters.size() - 1);
    if (given < function.required || given > function.parameters.size())
        RefuseCount(function, given);
    try {
        for (size_t i = arguments.Count(); i < function.parameters.size(); ++i) {
            const int index = static_cast<int>(i + 1);
            if (i >= function.required && (i >= given || lua_isnil(L, index)))
                arguments.Append() = function.DefaultFor(i);
            else
                ReadInto(machine, L, index, *function.parameters[i], arguments.Append());
        }
    } catch (const Error& fault) {
        RefuseArgument(function, arguments.Count(), fault);
    }
}

int InvokeAndPush(Machine& machine, lua_State* L, const Function& function, Arguments& arguments)
{
    Value result;
    function.Invoke(arguments.Data(), result);
    return PushResult(machine, L, result);
}

// 0 when it cannot take the arguments.
int ScoreOf(Machine& machine, lua_State* L, const Function& function, size_t given)
{
    if (given < function.required || given > function.parameters.size())
        return 0;
    int score = 1;
    for (size_t i = 0; i < given; ++i) {
        const int index = static_cast<int>(i + 1);
        const bool takesDefault = i >= function.required && lua_isnil(L, index);
        const Fit fit = takesDefault ? Fit::Loose : FitOf(machine, L, index, *function.parameters[i]);
        if (fit == Fit::None)
            return 0;
        score += static_cast<int>(fit);
    }
    return score;
}

[[gnu::noinline]] const Function& ChooseOverload(Machine& machine, lua_State* L, const Member& member, size_t given)
{
    const Function* best = nullptr;
    int bestScore = 0;
    for (const Function& function : member.overloads) {
        if (const int score = ScoreOf(machine, L, function, given); score > bestScore) {
            best = &function;
            bestScore = score;
        }
    }
    if (best)
        return *best;
    std::vector<std::string> kinds;
    for (size_t i = 0; i < given; ++i)
        kinds.push_back(Describe(machine, L, static_cast<int>(i + 1)));
    throw Error("no form of it takes ({})", Join(kinds, ", "));
}

} // namespace

int CallGenerally(Machine& machineOf, const Member& memberOf, lua_State* L)
{
    Machine* const machine = &machineOf;
    const Member* const member = &memberOf;
    const auto call = [&] {
        const auto given = static_cast<size_t>(lua_gettop(L));
        const Function& function =
            member->overloads.size() == 1 ? member->overloads.front() : ChooseOverload(*machine, L, *member, given);
        Arguments arguments;
        ReadArguments(*machine, L, function, given, arguments);
        return InvokeAndPush(*machine, L, function, arguments);
    };
    return machine->Enter(L, call, [&] { return SubjectOf(*member); });
}

namespace {

// Every call from a script comes through here. Arguments that are exactly what their parameters take go the direct
// way; the general way converts the others, fills in defaults, chooses overloads and explains what it refuses.
[[gnu::flatten]] int CallMember(lua_State* L)
{
    const Callee& callee = ContextOf<Callee>(L);
    if (const Function* function = callee.direct) {
        RawArguments arguments;
        if (lua_gettop(L) == callee.count && ReadRawArguments(callee, L, 1, arguments))
            return callee.machine->Enter(
                L,
                [&] {
                    return CallDirectly(*callee.machine, L, *function, arguments.raw, kObjectsUpvalue, callee.result);
                },
                [&] { return SubjectOf(*callee.member); });
    }
    return CallGenerally(*callee.machine, *callee.member, L);
}

void PushValueOf(Machine& machine, lua_State* L, const Member& member)
{
    if (const Shape* shape = member.form == Member::Form::Field && !member.isStatic && lua_istable(L, kSelf)
                                 ? ShapeAt(machine, L, kSelf)
                                 : nullptr;
        shape && shape->type == member.owner)
        return PushField(L, kSelf, *shape, member); // a field that the table lacks, which reads as its default
    Value storage;
    void* const self = member.isStatic ? nullptr : SelfAt(machine, L, kSelf, *member.owner, storage);
    if (member.form != Member::Form::Field)
        Push(machine, L, member.Get(self));
    else if (View::Suits(*member.type) && (member.isStatic || member.owner->kind == Kind::Class))
        View::PushField(machine, L, member, static_cast<RefCounted*>(self));
    else
        Push(machine, L, *member.type, member.Address(self));
}

// Reads the object or struct at kSelf into the first raw argument; false when the general way has to look at it.
bool ReadRawSelf(Machine& machine, lua_State* L, const Member& member, const Function& accessor,
                 RawArguments& arguments)
{
    return member.isStatic ||
           ReadRaw(machine, L, kSelf, *accessor.parameters.front(), arguments.raw[0], arguments.structs[0], arguments);
}

void WriteValueOf(Machine& machine, lua_State* L, const Member& member, int valueIndex)
{
    if (!member.isWritable)
        throw Error("it is read-only");
    const bool isField = member.form == Member::Form::Field;
    Value value = Read(machine, L, valueIndex, isField ? *member.type : *member.setter.parameters.back());
    Value storage;
    member.Set(member.isStatic ? nullptr : SelfAt(machine, L, kSelf, *member.owner, storage), std::move(value));
    if (const Shape* shape = lua_istable(L, kSelf) ? ShapeOf(machine, L, *member.owner) : nullptr)
        StoreStruct(L, kSelf, *shape, storage.Address()); // the table holds the struct that has changed
}

// The callback is the second upvalue, and stands to its caller as an object stands to a method.
int CallCallback(lua_State* L)
{
    Machine& machine = *ContextOf<Machine*>(L);
    const auto call = [&] {
        const Value& callback = BoxAt(L, lua_upvalueindex(2))->value;
        if (!callback.HasValue())
            throw Error("it has been collected");
        Function function = callback.GetType().callback->caller();
        function.required = function.parameters.size();
        function.isMethod = true;
        lua_pushnil(L);
        lua_insert(L, 1);
        Arguments arguments;
        arguments.Append() = callback;
        ReadArguments(machine, L, function, static_cast<size_t>(lua_gettop(L)), arguments);
        return InvokeAndPush(machine, L, function, arguments);
    };
    return machine.Enter(L, call, [] { return "a native callback"; });
}

} // namespace

std::string SubjectOf(const Member& member)
{
    return member.owner->name + "." + member.name;
}

void PushFunction(Machine& machine, lua_State* L, const Member& member)
{
    const bool isDirect = member.overloads.size() == 1 && TakesDirectly(machine, L, member.overloads.front());
    PushContext(L, Callee(machine, L, member, isDirect));
    lua_rawgeti(L, LUA_REGISTRYINDEX, machine.objects);
    lua_pushcclosure(L, CallMember, 2);
    if (isDirect)
        WrapForValues(machine, L, member);
}

bool GetsDirectly(Machine& machine, lua_State* L, const Member& member)
{
    if (member.form == Member::Form::Field)
        return IsDirectField(member);
    return member.form == Member::Form::Property && member.isReadable && TakesDirectly(machine, L, member.getter);
}

bool SetsDirectly(Machine& machine, lua_State* L, const Member& member)
{
    return member.form == Member::Form::Property && member.isWritable && member.owner->kind == Kind::Class &&
           TakesDirectly(machine, L, member.setter);
}

int GetMemberAt(Machine& machine, lua_State* L, const Member& member)
{
    PushValueOf(machine, L, member);
    return 1;
}

void SetMemberAt(Machine& machine, lua_State* L, const Member& member, bool isDirect, int valueIndex)
{
    RawArguments arguments;
    const int value = member.isStatic ? 0 : 1;
    if (isDirect && ReadRawSelf(machine, L, member, member.setter, arguments) &&
        ReadRaw(machine, L, valueIndex, *member.setter.parameters.back(), arguments.raw[value],
                arguments.structs[value], arguments))
        CallDirectly(machine, L, member.setter, arguments.raw);
    else
        WriteValueOf(machine, L, member, valueIndex);
}

void* SelfAt(Machine& machine, lua_State* L, int index, const Type& owner, Value& storage)
{
    const Box* box = BoxAt(L, index);
    if (owner.kind == Kind::Struct) {
        if (const Shape* shape = lua_istable(L, index) ? ShapeOf(machine, L, owner) : nullptr;
            shape && ShapeAt(machine, L, index) == shape) {
            ReadPlace(machine, L, index, owner, storage.Construct(owner));
            return storage.Address();
        }
        if (box && box->value.HasValue() && &box->value.GetType() == &owner)
            return box->value.Address();
    } else if (RefCounted* object = box ? box->value.AsObject() : nullptr; object && object->GetType().IsA(owner)) {
        return object;
    } else if (box && box->value.GetKind() == Kind::Class && box->value.Unchecked<RefBase>().LastType()->IsA(owner)) {
        throw Error("the object has been destroyed");
    }
    if (TypeAt(machine, L, index) == &owner)
        throw Error("it belongs to an object, not to the class");
    throw Error("self: expected {}, got {}", owner.name, Describe(machine, L, index));
}

void PushCallback(Machine& machine, lua_State* L, Value callback)
{
    PushContext(L, &machine);
    const int metatable = MetatableOf(machine, L, callback.GetType());
    PushBox(L, std::move(callback), metatable);
    lua_pushcclosure(L, CallCallback, 2);
}

} // namespace vandrel::lua
