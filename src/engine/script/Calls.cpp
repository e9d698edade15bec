/*
 * Carries calls, reads and writes from Lua to described native functions and members. The direct
 * way reads raw arguments by steps that a Callee or KnownMember has worked out beforehand; the
 * general way turns them into Values and deals with overloads, defaults and error messages. Where
 * a member allows the direct way it is tried first, and when an argument does not fit, the general
 * way starts over from the same Lua stack. PushFunction and PushCallback make the closures that
 * run CallMember and CallCallback.
 */
#include "engine/script/Calls.h"

#include "engine/base/Strings.h"
#include "engine/script/CallsWithFields.h"
#include "engine/script/IgnoredArguments.h"
#include "engine/script/ValueTables.h"
#include "engine/script/ValueViews.h"

#include <algorithm>

namespace vandrel::lua {
namespace {

constexpr int kSelf = 1;

// Room for a call's arguments on the native stack, of which only the part in use is ever touched.
class Arguments {
public:
    // Constructs no Value: the union leaves the array raw, Append builds one entry at a time and
    // the destructor ends just those. Append does not check for room, so a function may have at
    // most kMostParameters.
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

// The numbers leave self out. A method with 2 of 3 parameters required, self among them, that is
// given 4 values "takes 1 to 2 arguments, got 3".
[[noreturn, gnu::noinline]] void RefuseCount(const Function& function, size_t given)
{
    const size_t self = function.isMethod, least = function.required - self, most = function.parameters.size() - self;
    throw Error("takes {} argument{}, got {}{}",
                least == most ? std::to_string(most) : fmt::format("{} to {}", least, most), most == 1 ? "" : "s",
                given - std::min(given, self),
                function.isMethod && given < function.required ? " (a method is called with a colon)" : "");
}

// The position counts from 1 and includes self, so for a method position 2 is reported as argument
// 1.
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
    // The surplus is cut off just before the IgnoredArguments parameter, which then takes its
    // default: with 1 required of 3 parameters, 6 given values count as 2.
    if (given > function.required && IgnoresTheRest(function))
        given = std::min(given, function.parameters.size() - 1);
    if (given < function.required || given > function.parameters.size())
        RefuseCount(function, given);
    try {
        for (size_t i = arguments.Count(); i < function.parameters.size(); ++i) {
            const int index = static_cast<int>(i + 1);
            // A nil stands for an optional argument that was left out, while a nil for a required
            // one goes to ReadValue.
            if (i >= function.required && (i >= given || lua_isnil(L, index)))
                arguments.Append() = function.DefaultFor(i);
            else
                ReadValue(machine, L, index, *function.parameters[i], arguments.Append());
        }
    } catch (const Error& fault) {
        // Append has run before ReadValue, so the count is the position of the argument that could
        // not be read.
        RefuseArgument(function, arguments.Count(), fault);
    }
}

// 0 when it cannot take the arguments.
int ScoreOf(Machine& machine, lua_State* L, const Function& function, size_t given)
{
    if (given < function.required || given > function.parameters.size())
        return 0;
    // Starts at 1, so that a function that fits a call without arguments still beats the 0 of one
    // that does not fit.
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
        // Only a better score replaces the best, so the first of equals in the member's order
        // wins.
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

Value Invoke(Machine& machine, const Member& member, lua_State* L)
{
    const auto given = static_cast<size_t>(lua_gettop(L));
    // A lone function is not scored, so a bad call to it is reported by count or by argument
    // rather than as having no fitting form.
    const Function& function =
        member.overloads.size() == 1 ? member.overloads.front() : ChooseOverload(machine, L, member, given);
    Arguments arguments;
    ReadArguments(machine, L, function, given, arguments);
    Value result;
    function.Invoke(arguments.Data(), result);
    return result;
}

// The closure of every described function that scripts call, but for those that take value types, which a Lua
// wrapper calls (CallsWithFields.h). Arguments that are exactly what their parameters take go the direct way.
[[gnu::flatten]] int CallMember(lua_State* L)
{
    const Callee& callee = ContextOf<Callee>(L);
    if (const Function* function = callee.direct) {
        RawArguments arguments;
        // The count must match exactly, as no defaults are filled in here. Whatever does not fit
        // is left to CallGenerally, which reads the arguments afresh.
        if (lua_gettop(L) == callee.count && ReadRawArguments(callee, L, 1, arguments))
            return callee.machine->Enter(
                L,
                [&] {
                    return CallDirectly(*callee.machine, L, *function, arguments.raw, kObjectsUpvalue, callee.result,
                                        callee.member);
                },
                [&] { return SubjectOf(*callee.member); });
    }
    return CallGenerally(*callee.machine, *callee.member, L);
}

// The first upvalue of a native callback's Lua function.
struct CallbackOrigin {
    Machine* machine;
    const Member* from; // null when no member gave it
};

// The callback is the second upvalue, and stands to its caller as an object stands to a method.
int CallCallback(lua_State* L)
{
    const auto [machine, from] = ContextOf<CallbackOrigin>(L);
    const auto call = [&] {
        const Value& callback = BoxAt(L, lua_upvalueindex(2))->value;
        if (!callback.HasValue())
            throw Error("it has been collected");
        // A copy, adjusted so that every argument is required and the callback counts as self in
        // error messages.
        Function function = callback.GetType().callback->caller();
        function.required = function.parameters.size();
        function.isMethod = true;
        // The nil takes the callback's place at index 1, so that parameter i is at index i + 1
        // again. It is not read, because reading starts after the callback, which is appended
        // first. For a call with a and b the stack is nil, a, b, and three count as given.
        lua_pushnil(L);
        lua_insert(L, 1);
        Arguments arguments;
        arguments.Append() = callback;
        ReadArguments(*machine, L, function, static_cast<size_t>(lua_gettop(L)), arguments);
        Value result;
        function.Invoke(arguments.Data(), result);
        return PushResult(*machine, L, result);
    };
    return machine->Enter(L, call, [&] { return from ? SubjectOf(*from) : "a native callback"; });
}

bool GetsDirectly(Machine& machine, lua_State* L, const Member& member)
{
    if (member.form == Member::Form::Field) { // a number or boolean field of an object, which is read in place
        const Kind kind = member.type->kind;
        return !member.isStatic && member.owner->kind == Kind::Class &&
               (kind == Kind::Float || kind == Kind::Integer || kind == Kind::Enum || kind == Kind::Bool);
    }
    return member.form == Member::Form::Property && member.isReadable && TakesDirectly(machine, L, member.getter);
}

// The native object or struct that a member of `owner` works on: the RefCounted* of an object, or the address of a
// struct, which a table is read into `storage` for. Throws what was wrong.
void* PlaceOf(Machine& machine, lua_State* L, const Self& self, const Type& owner, Value& storage)
{
    switch (self.is) {
    case Self::Is::Object: return self.object;
    case Self::Is::Value:
        // Without a shape the value lives in its box and is worked on in place. With one, the
        // address is that of a copy of the table, which is good only while storage lives.
        if (!self.shape)
            return self.box->value.Address();
        ReadValueTable(machine, L, kSelf, *self.shape, storage.Construct(owner));
        return storage.Address();
    case Self::Is::Destroyed: throw Error("the object has been destroyed");
    case Self::Is::ClassTable: throw Error("it belongs to an object, not to the class");
    default: Refuse(machine, L, kSelf, owner, "self");
    }
}

// Fields go the general way, and so do members of structs, whose table may have to be written back
// after the setter.
bool SetsDirectly(Machine& machine, lua_State* L, const Member& member)
{
    return member.form == Member::Form::Property && member.isWritable && member.owner->kind == Kind::Class &&
           TakesDirectly(machine, L, member.setter);
}

} // namespace

// isDirect may be true only if the member's first overload passes TakesDirectly. The steps are
// worked out once here, so that a call need not go through the parameter types again.
Callee::Callee(Machine& machine, lua_State* L, const Member& member, bool isDirect)
    : machine(&machine), member(&member), direct(isDirect ? &member.overloads.front() : nullptr),
      result(direct ? ShapeOf(machine, L, *direct->result) : nullptr), count(0), steps{}
{
    if (direct)
        for (const Type* parameter : direct->parameters)
            steps[count++] = StepOf(machine, L, *parameter);
}

bool TakesDirectly(Machine& machine, lua_State* L, const Function& function)
{
    return function.direct && std::ranges::all_of(function.parameters, [&](const Type* parameter) {
               return StepOf(machine, L, *parameter).form != Step::Form::None;
           });
}

int PushValueResult(Machine& machine, lua_State* L, const Value& result, int objects, const Shape* shape,
                    const Member* from)
{
    if (shape)
        return PushValueTable(L, *shape, result.Address()), 1;
    if (result.GetKind() == Kind::Class)
        return PushObject(machine, L, result.Unchecked<RefBase>(), objects), 1;
    return PushResult(machine, L, result, from);
}

int CallGenerally(Machine& machine, const Member& member, lua_State* L, const Shape* fields)
{
    const auto call = [&] {
        // Has to live until the push, which may read the fields by address.
        const Value result = Invoke(machine, member, L);
        return fields ? PushFields(L, *fields, result.Address()) : PushResult(machine, L, result, &member);
    };
    return machine.Enter(L, call, [&] { return SubjectOf(member); });
}

void PushFunction(Machine& machine, lua_State* L, const Member& member)
{
    const bool isDirect = member.overloads.size() == 1 && TakesDirectly(machine, L, member.overloads.front());
    // The order fixes the upvalues: the Callee is the first, which ContextOf reads, and the table
    // of objects is the second, which CallMember passes on as kObjectsUpvalue.
    PushContext(L, Callee(machine, L, member, isDirect));
    lua_rawgeti(L, LUA_REGISTRYINDEX, machine.objects);
    lua_pushcclosure(L, CallMember, 2);
    if (isDirect)
        WrapForValues(machine, L, member);
}

void PushCallback(Machine& machine, lua_State* L, Value callback, const Member* from)
{
    PushContext(L, CallbackOrigin{&machine, from});
    // Has to come before the move, after which the callback's type can no longer be relied on.
    const int metatable = MetatableOf(machine, L, callback.GetType());
    PushBox(L, std::move(callback), metatable);
    lua_pushcclosure(L, CallCallback, 2);
}

KnownMember KnowMember(Machine& machine, lua_State* L, const Member& member)
{
    KnownMember known{&member};
    if (member.form == Member::Form::Function)
        return known;
    known.getsDirectly = GetsDirectly(machine, L, member);
    known.setsDirectly = SetsDirectly(machine, L, member);
    if (known.getsDirectly && member.form == Member::Form::Property)
        known.shape = ShapeOf(machine, L, *member.getter.result);
    if (!member.isStatic)
        known.self = StepOf(machine, L, *member.owner);
    // The value is the setter's last parameter, whether or not self comes before it.
    if (known.setsDirectly)
        known.value = StepOf(machine, L, *member.setter.parameters.back());
    return known;
}

int PushMemberGenerally(Machine& machine, lua_State* L, const Member& member)
{
    const Self self = member.isStatic ? Self{} : SelfOf(machine, L, kSelf, *member.owner);
    if (member.form == Member::Form::Field && self.shape)
        return PushField(L, kSelf, *self.shape, member), 1; // as the table holds it, nil where it lacks it
    // Declared out here because place may point into it until the push is done.
    Value storage;
    void* const place = member.isStatic ? nullptr : PlaceOf(machine, L, self, *member.owner, storage);
    if (member.form != Member::Form::Field)
        Push(machine, L, member.Get(place), &member);
    else if (View::Suits(*member.type) && (member.isStatic || member.owner->kind == Kind::Class))
        View::PushField(machine, L, member, static_cast<RefCounted*>(place));
    else
        Push(machine, L, *member.type, member.Address(place), &member);
    return 1;
}

void SetMember(Machine& machine, lua_State* L, const KnownMember& known, int valueIndex)
{
    const Member& member = *known.member;
    if (known.setsDirectly) {
        RawArguments arguments;
        // A static setter has no self, so its value goes into slot 0 instead of 1.
        const int value = member.isStatic ? 0 : 1;
        if ((member.isStatic ||
             ReadRaw(machine, L, kSelf, known.self, arguments.raw[0], arguments.rooms.structs[0], arguments.rooms)) &&
            ReadRaw(machine, L, valueIndex, known.value, arguments.raw[value], arguments.rooms.structs[value],
                    arguments.rooms))
            return static_cast<void>(CallDirectly(machine, L, member.setter, arguments.raw));
    }
    SetMemberGenerally(machine, L, member, valueIndex);
}

void SetMemberGenerally(Machine& machine, lua_State* L, const Member& member, int valueIndex)
{
    if (!member.isWritable)
        throw Error("it is read-only");
    const bool isField = member.form == Member::Form::Field;
    // Read before anything is set, so a value that does not fit changes nothing.
    Value value = Read(machine, L, valueIndex, isField ? *member.type : *member.setter.parameters.back());
    const Self self = member.isStatic ? Self{} : SelfOf(machine, L, kSelf, *member.owner);
    Value storage;
    member.Set(member.isStatic ? nullptr : PlaceOf(machine, L, self, *member.owner, storage), std::move(value));
    if (self.shape)
        StoreInValueTable(L, kSelf, *self.shape, storage.Address()); // the table holds the struct that has changed
}

// Reading the value as the field's type and pushing it back refuses a wrong one and gives the
// table the form which that type has in Lua. valueIndex must not count from the top of the stack,
// since the key is pushed before it is used.
void SetFieldOfValueTable(Machine& machine, lua_State* L, const Member& field, int keyIndex, int valueIndex)
{
    lua_pushvalue(L, keyIndex);
    Push(machine, L, Read(machine, L, valueIndex, *field.type));
    // A raw store calls no metamethod, so it cannot lead back into a handler for assignments.
    lua_rawset(L, kSelf);
}

} // namespace vandrel::lua
