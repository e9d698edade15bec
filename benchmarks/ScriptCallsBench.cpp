// The common shapes of a script's step into the engine, each timed three ways in turns: through the binding, through a
// binding of the same member written by hand with the same checks, and as `os.difftime`, a plain C function. Each step
// reaches its objects, functions and class tables through locals, as a script's hot loop does, and runs interpreted,
// as in the client. The engine's real classes give the shapes that scripts use most; a bare class of the benchmark's
// own gives each kind of member (a function, a method, a field) with next to nothing behind it.
#include "Allocations.h"
#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/script/ScriptVm.h"

#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <chrono>
#include <cstring>

namespace vandrel {
namespace {

// Also the divisor that turns the totals of a whole loop into figures for one step.
constexpr int kLoops = 300'000;

// Members that do next to nothing, so that what a call costs is the binding's.
struct Marker : RefCounted {
    static void Describe(TypeBuilder<Marker>& type)
    {
        type.ForScripts().New<>().Function("Place", &Place).Method("MoveTo", &Marker::MoveTo).Field("x", &Marker::x);
    }

    // Ends in MoveTo, so the static call and the method call do the same arithmetic and differ
    // only in how they are reached.
    static void Place(Marker& marker, float x, float y, float z) { marker.MoveTo(x, y, z); }
    void MoveTo(float newX, float newY, float newZ) { x = newX + newY + newZ; }

    float x = 0;
};

// What a careful author would write for these members alone: userdata that hold a Ref, a weak table that keeps one
// userdata per object, vectors as tables of their fields, and a dispatch on the key's text.
class HandWritten {
public:
    // Builds a state with the same global names that Shape creates in the engine's, so that one
    // loop text runs in both. The order matters: the registry references and metatables come
    // first, then the "bench" entry, and last the objects that need them all.
    HandWritten(const Ref<SceneObject>& object)
    {
        luaL_openlibs(L);
        luaL_dostring(L, "jit.off()");
        lua_newtable(L);
        lua_newtable(L);
        // Weak values let Lua collect a userdata that no script holds any more. Its entry then
        // disappears, and PushObject makes a new one when the object is next pushed.
        lua_pushliteral(L, "v");
        lua_setfield(L, -2, "__mode");
        lua_setmetatable(L, -2);
        objects = luaL_ref(L, LUA_REGISTRYINDEX);
        for (const char* name : {"x", "y", "z"}) {
            lua_pushstring(L, name);
            // The field names stay in the registry as ready Lua strings, so vectors can fetch them
            // by number rather than have lua_pushstring look up the text each time.
            keys.push_back(luaL_ref(L, LUA_REGISTRYINDEX));
        }

        Metatable("SceneObject", ObjectIndex, ObjectNewIndex,
                  {{"SetActive", SetActive}, {"GetComponent", GetComponent}});
        Metatable("Transform", TransformIndex, TransformNewIndex, {});
        Metatable("Marker", MarkerIndex, nullptr, {{"MoveTo", MoveMarker}});
        luaL_newmetatable(L, "Vector3");
        // The metatable stays empty. It serves as a mark by which CheckVector tells a vector from
        // other tables.
        vector3 = luaL_ref(L, LUA_REGISTRYINDEX);

        Global("Object", {{"IsAlive", IsAlive}});
        Global("LuaUtil", {{"SetObjPos3", SetObjPos3}});
        Global("Vector3", {{"New", NewVector3}});
        Global("Transform", {});
        Global("Marker", {{"Place", MoveMarker}});
        lua_getglobal(L, "Transform");
        // GetComponent knows the class by this address. It stays valid because the global keeps
        // the table alive and Lua does not move tables.
        transformClass = lua_topointer(L, -1);
        lua_pop(L, 1);
        // Time itself stays an empty table: reads find nothing and go to TimeIndex, and writes go
        // to TimeNewIndex, which stores nothing in it. A field set directly would bypass both.
        lua_newtable(L);
        lua_newtable(L);
        lua_pushcfunction(L, TimeIndex);
        lua_setfield(L, -2, "__index");
        lua_pushcfunction(L, TimeNewIndex);
        lua_setfield(L, -2, "__newindex");
        lua_setmetatable(L, -2);
        lua_setglobal(L, "Time");

        // PushObject and PushVector find this instance through the entry, so it has to be set
        // before the first push below.
        lua_pushlightuserdata(L, this);
        lua_setfield(L, LUA_REGISTRYINDEX, "bench");
        PushObject(L, object);
        lua_setglobal(L, "o");
        PushObject(L, object->GetTransform());
        lua_setglobal(L, "tr");
        PushVector(L, {1, 2, 3});
        lua_setglobal(L, "v");
        PushObject(L, marker);
        lua_setglobal(L, "marker");
    }

    // Closing the state runs __gc for the remaining userdata, which ends the references they hold
    // while the members are still there.
    ~HandWritten() { lua_close(L); }
    // A copy would close the same state a second time, and the registry would still point to the
    // first instance.
    HandWritten(const HandWritten&) = delete;

    lua_State* State() const { return L; }

private:
    // Lua's C functions are static and receive nothing but the state, so they get back to the
    // instance through the registry.
    static HandWritten& Of(lua_State* L)
    {
        lua_getfield(L, LUA_REGISTRYINDEX, "bench");
        auto* self = static_cast<HandWritten*>(lua_touserdata(L, -1));
        lua_pop(L, 1);
        return *self;
    }

    void Metatable(const char* name, lua_CFunction index, lua_CFunction newIndex,
                   std::initializer_list<luaL_Reg> methods)
    {
        luaL_newmetatable(L, name);
        lua_newtable(L);
        for (const luaL_Reg& method : methods) {
            lua_pushcfunction(L, method.func);
            lua_setfield(L, -2, method.name);
        }
        // Takes the method table off the stack as upvalue 1, so the metatable is on top again for
        // lua_setfield. The index functions look there for keys they do not handle themselves.
        lua_pushcclosure(L, index, 1);
        lua_setfield(L, -2, "__index");
        if (newIndex) {
            lua_pushcfunction(L, newIndex);
            lua_setfield(L, -2, "__newindex");
        }
        // PushObject constructs a RefBase inside the userdata's memory. Lua frees that memory
        // without knowing of C++, so the destructor has to be called here.
        lua_pushcfunction(L, [](lua_State* L) {
            static_cast<RefBase*>(lua_touserdata(L, 1))->~RefBase();
            return 0;
        });
        lua_setfield(L, -2, "__gc");
        // Only the stack's copy goes. The registry keeps the metatable under its name, for
        // luaL_getmetatable and luaL_checkudata.
        lua_pop(L, 1);
    }

    void Global(const char* name, std::initializer_list<luaL_Reg> functions)
    {
        lua_newtable(L);
        for (const luaL_Reg& function : functions) {
            lua_pushcfunction(L, function.func);
            lua_setfield(L, -2, function.name);
        }
        lua_setglobal(L, name);
    }

    // Leaves exactly one value on the stack: nil for an empty reference, otherwise the object's
    // one userdata. The global tr already holds that of the transform, so o.transform in a loop
    // finds it in the table instead of making another.
    static void PushObject(lua_State* L, const RefBase& object)
    {
        if (!object)
            return lua_pushnil(L);
        HandWritten& self = Of(L);
        lua_rawgeti(L, LUA_REGISTRYINDEX, self.objects);
        lua_pushlightuserdata(L, const_cast<void*>(object.Identity()));
        lua_rawget(L, -2);
        if (lua_isnil(L, -1)) {
            lua_pop(L, 1);
            // The registry's metatable is chosen by the object's real type, and Check relies on it
            // when it casts.
            new (lua_newuserdata(L, sizeof(RefBase))) RefBase(object);
            luaL_getmetatable(L, ClassOf(object));
            lua_setmetatable(L, -2);
            lua_pushlightuserdata(L, const_cast<void*>(object.Identity()));
            lua_pushvalue(L, -2);
            // The stack holds the table, the userdata, the key and the userdata again, so -4 is
            // the table. The assignment takes off the upper two and leaves the userdata on top.
            lua_rawset(L, -4);
        }
        // Puts the userdata in the table's place, so that found and newly made objects leave the
        // stack alike.
        lua_replace(L, -2);
    }

    static const char* ClassOf(const RefBase& object)
    {
        const Type& type = object.Untyped()->GetType();
        // What is neither a Transform nor a Marker counts as a SceneObject, so pushing a further
        // type needs a case here and a metatable in the constructor.
        return type.IsA(TypeOf<Transform>()) ? "Transform" : type.IsA(TypeOf<Marker>()) ? "Marker" : "SceneObject";
    }

    // Raises a Lua error if the value has another metatable or its object is gone. The name must
    // belong to T, since the cast trusts it.
    template <class T>
    static T& Check(lua_State* L, int index, const char* name)
    {
        auto* object = static_cast<RefBase*>(luaL_checkudata(L, index, name));
        luaL_argcheck(L, *object, index, "destroyed");
        return *static_cast<T*>(object->Untyped());
    }

    static void PushVector(lua_State* L, Vector3 value)
    {
        const HandWritten& self = Of(L);
        // Room for three named fields from the start, so that the table need not grow while they
        // are filled in.
        lua_createtable(L, 0, 3);
        for (int i = 0; i < 3; ++i) {
            lua_rawgeti(L, LUA_REGISTRYINDEX, self.keys[i]);
            lua_pushnumber(L, value[i]);
            lua_rawset(L, -3);
        }
        lua_rawgeti(L, LUA_REGISTRYINDEX, self.vector3);
        lua_setmetatable(L, -2);
    }

    // The index must count from the bottom of the stack, as a negative one would shift with each
    // push below.
    static Vector3 CheckVector(lua_State* L, int index)
    {
        const HandWritten& self = Of(L);
        luaL_checktype(L, index, LUA_TTABLE);
        lua_getmetatable(L, index);
        lua_rawgeti(L, LUA_REGISTRYINDEX, self.vector3);
        // Compares the tables by identity, so a plain table with x, y and z but another metatable
        // is refused.
        luaL_argcheck(L, lua_rawequal(L, -1, -2), index, "Vector3 expected");
        lua_pop(L, 2);
        Vector3 value;
        for (int i = 0; i < 3; ++i) {
            lua_rawgeti(L, LUA_REGISTRYINDEX, self.keys[i]);
            lua_rawget(L, index);
            value[i] = static_cast<float>(luaL_checknumber(L, -1));
            lua_pop(L, 1);
        }
        return value;
    }

    static bool Is(const char* key, const char* name) { return std::strcmp(key, name) == 0; }

    // Never raises for a wrong kind of value: a nil or a number has no userdata pointer and gives
    // false. So does a marker, whose metatable is not among the two compared.
    static int IsAlive(lua_State* L)
    {
        const auto* object = static_cast<RefBase*>(lua_touserdata(L, 1));
        bool isOurs = false;
        if (object && lua_getmetatable(L, 1)) {
            for (const char* name : {"SceneObject", "Transform"}) {
                luaL_getmetatable(L, name);
                isOurs = isOurs || lua_rawequal(L, -1, -2);
                lua_pop(L, 1);
            }
        }
        // The order matters: the memory is read as a reference only after its metatable has shown
        // that PushObject made it.
        lua_pushboolean(L, isOurs && *object);
        return 1;
    }

    // Compares the key with one name after another, so activeSelf takes one comparison and
    // transform three. SetActive fails all three before the method table supplies it, and an
    // unknown key gives nil.
    static int ObjectIndex(lua_State* L)
    {
        const char* key = luaL_checkstring(L, 2);
        if (Is(key, "activeSelf"))
            lua_pushboolean(L, Check<SceneObject>(L, 1, "SceneObject").IsActiveSelf());
        else if (Is(key, "name"))
            lua_pushstring(L, Check<SceneObject>(L, 1, "SceneObject").Name().c_str());
        else if (Is(key, "transform"))
            PushObject(L, Check<SceneObject>(L, 1, "SceneObject").GetTransform());
        else
            lua_rawget(L, lua_upvalueindex(1));
        return 1;
    }

    static int ObjectNewIndex(lua_State* L)
    {
        if (!Is(luaL_checkstring(L, 2), "layer"))
            return luaL_error(L, "no such member");
        Check<SceneObject>(L, 1, "SceneObject").SetLayer(static_cast<int>(luaL_checkinteger(L, 3)));
        return 0;
    }

    static int SetActive(lua_State* L)
    {
        SceneObject& object = Check<SceneObject>(L, 1, "SceneObject");
        // Takes a real boolean only. SetActive(1) raises an error, though Lua would treat 1 as
        // true.
        luaL_checktype(L, 2, LUA_TBOOLEAN);
        object.SetActive(lua_toboolean(L, 2));
        return 0;
    }

    static int GetComponent(lua_State* L)
    {
        SceneObject& object = Check<SceneObject>(L, 1, "SceneObject");
        // Transform is the one class accepted here, recognized by the address of its global table.
        luaL_argcheck(L, lua_topointer(L, 2) == Of(L).transformClass, 2, "a class expected");
        PushObject(L, object.GetComponent(TypeOf<Transform>()));
        return 1;
    }

    static int SetObjPos3(lua_State* L)
    {
        SceneObject& object = Check<SceneObject>(L, 1, "SceneObject");
        const auto number = [L](int index) { return static_cast<float>(luaL_checknumber(L, index)); };
        object.GetTransform()->SetPosition({number(2), number(3), number(4)});
        return 0;
    }

    static int TimeIndex(lua_State* L)
    {
        if (Is(luaL_checkstring(L, 2), "deltaTime"))
            lua_pushnumber(L, Time::Delta());
        else
            lua_pushnil(L);
        return 1;
    }

    static int TimeNewIndex(lua_State* L)
    {
        if (!Is(luaL_checkstring(L, 2), "timeScale"))
            return luaL_error(L, "no such member");
        Time::SetScale(static_cast<float>(luaL_checknumber(L, 3)));
        return 0;
    }

    static int TransformIndex(lua_State* L)
    {
        // Unlike o.transform, each read makes a new table, so this shape takes memory from the Lua
        // heap at every step.
        if (Is(luaL_checkstring(L, 2), "localPosition"))
            PushVector(L, Check<Transform>(L, 1, "Transform").LocalPosition());
        else
            lua_rawget(L, lua_upvalueindex(1));
        return 1;
    }

    static int TransformNewIndex(lua_State* L)
    {
        if (!Is(luaL_checkstring(L, 2), "localPosition"))
            return luaL_error(L, "no such member");
        Check<Transform>(L, 1, "Transform").SetLocalPosition(CheckVector(L, 3));
        return 0;
    }

    static int NewVector3(lua_State* L)
    {
        // Missing arguments count as 0, so Vector3.New(5) gives 5, 0, 0.
        const auto number = [L](int index) { return static_cast<float>(luaL_optnumber(L, index, 0)); };
        PushVector(L, {number(1), number(2), number(3)});
        return 1;
    }

    static int MoveMarker(lua_State* L)
    {
        // The marker and three numbers. With the colon form Lua adds the marker itself, so both
        // ways of calling arrive with four.
        luaL_argcheck(L, lua_gettop(L) == 4, 1, "takes 4 arguments");
        const auto number = [L](int index) { return static_cast<float>(luaL_checknumber(L, index)); };
        Marker::Place(Check<Marker>(L, 1, "Marker"), number(2), number(3), number(4));
        return 0;
    }

    static int MarkerIndex(lua_State* L)
    {
        if (Is(luaL_checkstring(L, 2), "x"))
            lua_pushnumber(L, Check<Marker>(L, 1, "Marker").x);
        else
            lua_rawget(L, lua_upvalueindex(1));
        return 1;
    }

    const Ref<Marker> marker = MakeRef<Marker>();
    lua_State* L = luaL_newstate();
    int objects = LUA_NOREF, vector3 = LUA_NOREF;
    std::vector<int> keys;
    const void* transformClass = nullptr;
};

// A loop of a step that first makes locals of the objects, and of the functions and class tables that `locals` takes
// from the globals.
std::string LoopOf(std::string_view locals, std::string_view step)
{
    // The right side of the first line still reads the globals, as its locals begin after the
    // statement. A name that a state lacks becomes nil, which is harmless while the step does not
    // use it. With the step "local x = o.name" the last line reads "for i = 1, 300000 do local x =
    // o.name end".
    return fmt::format("local o, tr, v, marker = o, tr, v, marker\n{}\nfor i = 1, {} do {} end", locals, kLoops, step);
}

// The baseline of every shape, the same way.
std::string PlainLoop()
{
    // Built by LoopOf too, so the cost of the loop itself is in both sides of a ratio.
    return LoopOf("local difftime = os.difftime", "difftime(i, 2)");
}

double SecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Shape(benchmark::State& state, const char* locals, const char* step)
{
    if (!TypeOf<Marker>().isRegistered)
        Types::Register<Marker>();
    // The script looks the object up by this name.
    const Ref<SceneObject> object = SceneObject::New("bench");
    ScriptVm vm(std::make_shared<ScriptLoader>());
    vm.Bind();
    HandWritten byHand(object);
    const std::string loop = LoopOf(locals, step), call = PlainLoop();
    const char* objects =
        "o = SceneObject.Find('bench'); tr = o.transform; v = Vector3.New(1, 2, 3); marker = Marker.New()";
    // An untimed run of each, in this order because the loop needs the objects that the first
    // script makes. It also shows that the timed runs, whose results are ignored, can work.
    if (!vm.Run(objects, "bench") || !vm.Run(loop, "bench") || luaL_dostring(byHand.State(), loop.c_str()) != 0)
        return state.SkipWithError("the script failed");

    // The best of each: the noise of a shared machine only ever adds.
    double ours = 1e9, twin = 1e9, plain = 1e9;
    // The three take turns within a round, so a slow spell of the machine is likely to touch them
    // all.
    for (auto _ : state) {
        plain = std::min(plain, SecondsOf([&] { vm.Run(call, "bench"); }));
        twin = std::min(twin, SecondsOf([&] { luaL_dostring(byHand.State(), loop.c_str()); }));
        ours = std::min(ours, SecondsOf([&] { vm.Run(loop, "bench"); }));
    }
    // A value of 1.2 means that the binding takes a fifth longer than the code written by hand.
    state.counters["byHand"] = ours / twin;
    state.counters["difftime"] = ours / plain;
    // Seconds for the loop become nanoseconds for a step: 0.03 seconds over 300,000 steps are 100.
    state.counters["ns"] = ours / kLoops * 1e9;

    // What the loop takes from the Lua heap and the C++ one, for each step.
    vm.Run("collectgarbage('stop'); function Loop() " + loop + " end; Loop()", "bench");
    // The loop is compiled and has run once, so the readings around the next call leave out what
    // only a first run needs.
    const ScriptFunction steps = vm.FindFunction("Loop");
    const size_t luaBytes = vm.MemoryBytes(), allocations = AllocationCount();
    steps();
    // Taken before the counters are written, because adding to their map allocates as well.
    const size_t allocationsAfter = AllocationCount();
    state.counters["luaBytes"] = static_cast<double>(vm.MemoryBytes() - luaBytes) / kLoops;
    // One allocation in each step shows as 1, while a few for the whole loop come out close to 0.
    state.counters["allocations"] = static_cast<double>(allocationsAfter - allocations) / kLoops;
    vm.Run("collectgarbage('restart')", "bench");
    // Otherwise the next shape's search for "bench" could find this object instead of its own.
    DestroyNow(object);
}

// What LuaJIT itself charges for these shapes, in a bare state: a native __index and a native method that make the
// fewest calls into the C API that any safe binding makes (the key, the userdata and its size, the closure's context),
// and a table of three fields made in Lua. Each against os.difftime in the same state.
class Floor {
public:
    Floor()
    {
        luaL_openlibs(L);
        luaL_dostring(L, "jit.off()");
        // As large as a real reference, but nothing is constructed in it. IsOurs looks at the size
        // alone, and so no __gc is needed.
        lua_newuserdata(L, sizeof(RefBase));
        lua_newtable(L);
        lua_newuserdata(L, sizeof(void*)); // a context
        PushClosure(Method);
        // Takes the two values on top as upvalues: the context becomes the first and the closure
        // around Method the second.
        lua_pushcclosure(L, Index, 2);
        lua_setfield(L, -2, "__index");
        lua_setmetatable(L, -2);
        lua_setglobal(L, "o");
        // The metatable is empty, but it has to exist: the Table benchmark fetches it with
        // getmetatable(v).
        luaL_dostring(L, "v = setmetatable({x = 1, y = 2, z = 3}, {})");
    }

    ~Floor() { lua_close(L); }
    Floor(const Floor&) = delete;

    lua_State* State() const { return L; }

private:
    // Gives the function a userdata of its own as upvalue 1, to be fetched at each call as a
    // binding fetches its context.
    void PushClosure(lua_CFunction function)
    {
        lua_newuserdata(L, sizeof(void*));
        lua_pushcclosure(L, function, 1);
    }

    static bool IsOurs(lua_State* L, int index)
    {
        return lua_touserdata(L, index) && lua_objlen(L, index) == sizeof(RefBase);
    }

    // A method's name gives the method, any other key a boolean.
    static int Index(lua_State* L)
    {
        const char* key = lua_tolstring(L, 2, nullptr);
        const bool isFound = lua_touserdata(L, lua_upvalueindex(1)) && key;
        // The first letter is enough to tell SetActive from activeSelf, the two keys used with
        // this object.
        if (key && key[0] == 'S') // SetActive
            lua_pushvalue(L, lua_upvalueindex(2));
        else
            lua_pushboolean(L, isFound && IsOurs(L, 1));
        return 1;
    }

    static int Method(lua_State* L)
    {
        const bool isRead = lua_touserdata(L, lua_upvalueindex(1)) && lua_gettop(L) == 2 && IsOurs(L, 1) &&
                            lua_type(L, 2) == LUA_TBOOLEAN;
        // Returns no results if all checks pass and the argument is true. Everything else raises
        // an error, false included.
        return isRead && lua_toboolean(L, 2) ? 0 : luaL_error(L, "refused");
    }

    lua_State* L = luaL_newstate();
};

void Least(benchmark::State& state, const char* locals, const char* step)
{
    Floor floor;
    const std::string loop = LoopOf(locals, step), call = PlainLoop();
    // Runs the loop once untimed, so a broken script is reported instead of measured.
    if (luaL_dostring(floor.State(), loop.c_str()) != 0)
        return state.SkipWithError("the script failed");
    double least = 1e9, plain = 1e9;
    for (auto _ : state) {
        // Runs in the same state as the measured loop, so both are interpreted under equal
        // conditions.
        plain = std::min(plain, SecondsOf([&] { luaL_dostring(floor.State(), call.c_str()); }));
        least = std::min(least, SecondsOf([&] { luaL_dostring(floor.State(), loop.c_str()); }));
    }
    state.counters["difftime"] = least / plain;
    state.counters["ns"] = least / kLoops * 1e9;
}

// Seven rounds are fixed, so each minimum is the best of the same number of tries.
BENCHMARK_CAPTURE(Least, Property, "", "local x = o.activeSelf")->Iterations(7);
BENCHMARK_CAPTURE(Least, Method, "", "o:SetActive(true)")->Iterations(7);
// The function and the metatable are fetched before the loop, which leaves making and filling the
// table, and the call, as the cost of a step.
BENCHMARK_CAPTURE(Least, Table, "local setmetatable, mt = setmetatable, getmetatable(v)",
                  "local x = setmetatable({x = i, y = 2, z = 3}, mt)")
    ->Iterations(7);

// The first string runs once ahead of the loop and the second is its body, so looking up IsAlive
// in its class table is not part of the step.
BENCHMARK_CAPTURE(Shape, IsAlive, "local IsAlive = Object.IsAlive", "IsAlive(o)")->Iterations(7);
BENCHMARK_CAPTURE(Shape, ActiveSelf, "", "local x = o.activeSelf")->Iterations(7);
BENCHMARK_CAPTURE(Shape, Name, "", "local x = o.name")->Iterations(7);
BENCHMARK_CAPTURE(Shape, TransformOf, "", "local x = o.transform")->Iterations(7);
// The object is active after the first step at the latest, so the rest ask for what is already so
// and mostly the call is timed.
BENCHMARK_CAPTURE(Shape, SetActive, "", "o:SetActive(true)")->Iterations(7);
BENCHMARK_CAPTURE(Shape, GetComponent, "local Transform = Transform", "local x = o:GetComponent(Transform)")
    ->Iterations(7);
// Passing i moves the object to a new place at each step, so no step merely repeats the position
// before.
BENCHMARK_CAPTURE(Shape, SetObjPos3, "local SetObjPos3 = LuaUtil.SetObjPos3", "SetObjPos3(o, i, 2, 3)")->Iterations(7);
BENCHMARK_CAPTURE(Shape, LayerWrite, "", "o.layer = 0")->Iterations(7);
BENCHMARK_CAPTURE(Shape, DeltaTime, "local Time = Time", "local x = Time.deltaTime")->Iterations(7);
BENCHMARK_CAPTURE(Shape, TimeScaleWrite, "local Time = Time", "Time.timeScale = 1")->Iterations(7);
BENCHMARK_CAPTURE(Shape, LocalPositionRead, "", "local x = tr.localPosition")->Iterations(7);
BENCHMARK_CAPTURE(Shape, LocalPositionWrite, "", "tr.localPosition = v")->Iterations(7);
BENCHMARK_CAPTURE(Shape, NewVector3, "local NewVector3 = Vector3.New", "local x = NewVector3(i, 2, 3)")->Iterations(7);
// In the state written by hand, v is a table with its own x, so this read stays inside Lua.
BENCHMARK_CAPTURE(Shape, VectorField, "", "local x = v.x")->Iterations(7);
BENCHMARK_CAPTURE(Shape, StaticCall, "local Place = Marker.Place", "Place(marker, i, 2, 3)")->Iterations(7);
// Ends in the same arithmetic as StaticCall, but looks up MoveTo through the marker at each step,
// where StaticCall holds its function in a local.
BENCHMARK_CAPTURE(Shape, MethodCall, "", "marker:MoveTo(i, 2, 3)")->Iterations(7);
BENCHMARK_CAPTURE(Shape, FieldRead, "", "local x = marker.x")->Iterations(7);

} // namespace
} // namespace vandrel
