#include "engine/script/Calls.h"

#include "engine/base/Strings.h"
#include "engine/script/Classes.h"
#include "engine/script/IgnoredArguments.h"
#include "engine/script/Marshal.h"

namespace vandrel::lua {
namespace {

struct Callee {
    Machine* machine;
    const Member* member;
};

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
    if (!result.HasValue())
        return 0;
    if (result.GetKind() != Kind::Tuple) {
        Push(machine, L, result);
        return 1;
    }
    const std::vector<TuplePart>& parts = result.GetType().parts;
    luaL_checkstack(L, static_cast<int>(parts.size()) + LUA_MINSTACK, "too many results");
    for (const TuplePart& part : parts)
        Push(machine, L, *part.type, part.locate(result.Address()));
    return static_cast<int>(parts.size());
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

// Every call from a script comes through here, so its steps are compiled into one function.
[[gnu::flatten]] int CallMember(lua_State* L)
{
    const auto [machine, member] = ContextOf<Callee>(L);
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
    PushContext(L, Callee{&machine, &member});
    lua_pushcclosure(L, CallMember, 1);
}

void PushCallback(Machine& machine, lua_State* L, Value callback)
{
    PushContext(L, &machine);
    const int metatable = MetatableOf(machine, L, callback.GetType());
    PushBox(L, std::move(callback), metatable);
    lua_pushcclosure(L, CallCallback, 2);
}

} // namespace vandrel::lua
