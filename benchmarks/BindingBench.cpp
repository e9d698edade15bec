/*
 * Times three small script loops through the engine's binding and through HandBound, a Lua state
 * that offers the same marker by hand. Bound runs the same loop text in both, reports the time as
 * a ratio, then runs the engine's loop once more to count Lua bytes and C++ allocations.
 */
#include "Allocations.h"
#include "Ratio.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/script/ScriptVm.h"

#include <lua.hpp>

namespace vandrel {
namespace {

struct Marker : RefCounted {
    static void Describe(TypeBuilder<Marker>& type)
    {
        type.ForScripts().New<>().Function("Place", &Place).Method("MoveTo", &Marker::MoveTo).Field("x", &Marker::x);
    }

    static void Place(Marker& marker, float x, float y, float z) { marker.MoveTo(x, y, z); }
    void MoveTo(float newX, float newY, float newZ) { x = newX + newY + newZ; }

    float x = 0;
};

// The same class as one would bind it by hand, with the same checks.
class HandBound {
public:
    HandBound()
    {
        luaL_openlibs(L);
        luaL_dostring(L, "jit.off(); Marker = {}");
        *static_cast<Ref<Marker>**>(lua_newuserdata(L, sizeof(void*))) = &marker;
        luaL_newmetatable(L, "Marker");
        lua_newtable(L);
        lua_pushcfunction(L, Place);
        lua_setfield(L, -2, "MoveTo");
        // The closure takes the method table off the stack as its first upvalue, where Index finds
        // MoveTo.
        lua_pushcclosure(L, Index, 1);
        lua_setfield(L, -2, "__index");
        lua_setmetatable(L, -2);
        lua_setglobal(L, "marker");
        // One C function serves both forms, since marker:MoveTo(i, 2, 3) also passes the marker as
        // its first argument.
        luaL_dostring(L, "Marker.Place = marker.MoveTo");
    }

    ~HandBound() { lua_close(L); }
    bool Run(const std::string& source) { return luaL_dostring(L, source.c_str()) == 0; }

private:
    static Marker& Check(lua_State* L)
    {
        const Ref<Marker>& marker = **static_cast<Ref<Marker>**>(luaL_checkudata(L, 1, "Marker"));
        luaL_argcheck(L, marker, 1, "destroyed");
        return *marker;
    }

    static int Place(lua_State* L)
    {
        luaL_argcheck(L, lua_gettop(L) == 4, 1, "takes 4 arguments");
        const auto number = [L](int index) { return static_cast<float>(luaL_checknumber(L, index)); };
        Marker::Place(Check(L), number(2), number(3), number(4));
        return 0;
    }

    static int Index(lua_State* L)
    {
        // A key other than x is still on top of the stack, so lua_rawget replaces it with the
        // method, or with nil.
        if (std::string_view(luaL_checkstring(L, 2)) == "x")
            lua_pushnumber(L, Check(L).x);
        else
            lua_rawget(L, lua_upvalueindex(1));
        return 1;
    }

    // The script's userdata holds this member's address, so a HandBound must stay where it was
    // built.
    Ref<Marker> marker = MakeRef<Marker>();
    lua_State* L = luaL_newstate();
};

void Bound(benchmark::State& state, const char* statement)
{
    // Registration outlasts one call and Bound runs for several benchmarks, so it happens once.
    if (!TypeOf<Marker>().isRegistered)
        Types::Register<Marker>();
    ScriptVm vm(std::make_shared<ScriptLoader>());
    vm.Bind();
    HandBound byHand;
    const std::string loop = fmt::format("local marker = marker; for i = 1, 100000 do {} end", statement);
    if (!vm.Run("marker = Marker.New()", "bench") || !vm.Run(loop, "bench") || !byHand.Run(loop))
        return state.SkipWithError("the script failed");

    MeasureAgainst(
        state, [&] { vm.Run(loop, "bench"); }, [&] { byHand.Run(loop); });

    // What 100,000 calls take from either heap, beyond what compiling their loop takes.
    vm.Run("collectgarbage('stop'); function Loop() " + loop + " end; Loop()", "bench");
    // Loop has run once by now, and the stopped collector cannot lower MemoryBytes between the two
    // readings.
    const ScriptFunction calls = vm.FindFunction("Loop");
    const size_t luaBytes = vm.MemoryBytes(), allocations = AllocationCount();
    calls();
    // Read before touching the counters, whose map allocates on this thread too.
    const size_t allocationsAfter = AllocationCount();
    state.counters["luaBytes"] = static_cast<double>(vm.MemoryBytes() - luaBytes);
    state.counters["allocations"] = static_cast<double>(allocationsAfter - allocations);
}
BENCHMARK_CAPTURE(Bound, StaticCall, "Marker.Place(marker, i, 2, 3)");
BENCHMARK_CAPTURE(Bound, MethodCall, "marker:MoveTo(i, 2, 3)");
BENCHMARK_CAPTURE(Bound, FieldRead, "local x = marker.x");

} // namespace
} // namespace vandrel
