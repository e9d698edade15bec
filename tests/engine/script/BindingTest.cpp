/*
 * Registers a few native types for Lua, runs chunks of script against them and checks values,
 * errors and lifetimes on both sides. The fixture registers the types, restarts the VM and leaves
 * the globals object and chest for the chunks to use. What a later chunk or Eval needs is kept in
 * globals, since locals end with their chunk. Value types cross as tables that are copied, while
 * objects, lists and maps are handed out as live references to native data. In the chunks, fails
 * takes a part of the expected message, then the function to call and its arguments.
 */
#include "engine/reflect/TypeBuilder.h"
#include "support/ScriptTest.h"

namespace vandrel::test {
namespace {

// Counted but no Component, so scripts make it with Item.New and lists hold it by reference.
struct Item : RefCounted {
    static void Describe(TypeBuilder<Item>& type) { type.ForScripts().New<>().Field("id", &Item::id); }
    int id = 0;
};

// A value type with a static field beside its own, one of which is named after a keyword of Lua.
struct Span {
    static void Describe(TypeBuilder<Span>& type)
    {
        // The default arguments let a script leave out either end. unit is given as a plain
        // pointer and not as a pointer to member, which makes it a field of the class table.
        // Length is a Function, so it is called with a dot and works on a copy of the table.
        type.ForScripts()
            .Field("from", &Span::from)
            .Field("end", &Span::to)
            .Field("unit", &unit)
            .New<float, float>(0, 0)
            .Function("Length", [](Span span) { return span.to - span.from; });
    }

    float from = 0, to = 0;
    static inline float unit = 1;
};

struct Chest : Component {
    // The values differ from the positions in the list, so a mix-up would show: Large must read as
    // 5 in Lua, not 1 or 2.
    enum class Size { Small = 1, Large = 5 };

    static void Describe(TypeBuilder<Chest>& type)
    {
        // secret has no getter, so reading it is an error, and what is written to it shows up in
        // weight. The 1 after the body of Open is the default for times. The forms of Pick share
        // one name and are told apart by the argument: 1.5 is no int, and a Chest prefers its own
        // form to that for Component. kLimit is const and therefore read-only to scripts.
        type.ForScripts()
            .Enum<Size>({{"Small", Size::Small}, {"Large", Size::Large}})
            .Field("size", &Chest::size)
            .Field("weight", &Chest::weight)
            .Field("items", &Chest::items)
            .Field("grid", &Chest::grid)
            .Field("prices", &Chest::prices)
            .Field("stages", &Chest::stages)
            .Field("appraise", &Chest::appraise)
            .Field("opened", &Chest::opened)
            .Field("tint", &Chest::tint)
            .Field("reach", &Chest::reach)
            .Field("kept", &kept)
            .Field("kLimit", &kLimit)
            .Property("secret", nullptr, [](Chest& self, uint8_t value) { self.weight = value; })
            .Method(
                "Open", [](Chest& self, int times) { self.opened(times); }, 1)
            .Method("Measure", [](Chest& self) { return std::tuple(self.weight, std::string("kg"), Vector2(1, 2)); })
            .Function("Pick", [](int) { return "int"; })
            .Function("Pick", [](float) { return "float"; })
            .Function("Pick", [](const std::string&) { return "text"; })
            .Function("Pick", [](Component&) { return "component"; })
            .Function("Pick", [](Chest&) { return "chest"; })
            .Function("Sum",
                      [](std::vector<int> list, std::map<std::string, int> map) { return list.at(0) + map.at("a"); })
            .Function("Run", [](const ScriptFunction& function) { return function(); });
        // Described for files alone, so chest.hidden reads as nil in a script.
        type.ForFiles().Field("hidden", &Chest::hidden);
    }

    Size size = Size::Small;
    uint8_t weight = 3;
    int hidden = 1;
    std::vector<Ref<Item>> items;
    // A row has two cells and cannot grow, so a script's view of one refuses Add.
    std::vector<std::array<int, 2>> grid;
    std::map<std::string, int> prices;
    // Reads as nil in Lua while it holds no list.
    std::optional<std::vector<int>> stages;
    std::function<int(int)> appraise;
    Event<int> opened;
    Color32 tint;
    Span reach;
    // Static, so it outlives the VM that its function belongs to.
    static inline ScriptFunction kept;
    static constexpr int kLimit = 9;
};

namespace Workshop {
// Has no Describe, so the fixture builds it by hand. Its namespace becomes a table in Lua:
// Workshop.Anvil.Ring().
struct Anvil {};
} // namespace Workshop

struct Backstage : Component {
    static void Describe(TypeBuilder<Backstage>& type)
    {
        // The type gets no global of its own, and scripts reach it through
        // Reflect.Type("Backstage").
        type.NotGlobal().ForScripts().Function("Cue", [] { return 7; });
    }
};

class Binding : public ScriptTest {
protected:
    Binding()
    {
        // Registration comes before the restart, so that the fresh VM has the types. The globals
        // are set last, as they would be lost with the old VM.
        Types::Register<Item, Span, Chest, Backstage>();
        TypeBuilder<Workshop::Anvil>().ForScripts().Function("Ring", [] { return "clang"; });
        RestartScripts();
        Lua("object = SceneObject.New('box'); chest = object:AddComponent(Chest)");
    }
};

TEST_F(Binding, MembersOfEveryKindAreReachable)
{
    // The tuple from Measure arrives as three results. The table that starts with chest.hidden
    // equals {} because each of its entries is nil: reading an unknown name gives nil, whereas
    // writing one is an error.
    Lua(R"lua(
        equal({chest.size, Chest.Size.Large, Chest.kLimit, chest.name, chest.enabled}, {1, 5, 9, "box", true})
        chest.secret = 200
        local weight, unit, span = chest:Measure()
        equal({weight, unit, span.y}, {200, "kg", 2})
        equal({Chest.Pick(1), Chest.Pick(1.5), Chest.Pick("1"), Chest.Pick(object.transform), Chest.Pick(chest)},
              {"int", "float", "text", "component", "chest"})
        equal(Chest.Sum({4}, {a = 2}), 6)
        equal({chest.hidden, chest.unknown, Chest.unknown, Backstage, Reflect.Type("Nothing")}, {})
        equal({Reflect.Type("Backstage").Cue(), Workshop.Anvil.Ring(), tostring(chest)}, {7, "clang", "box (Chest)"})
    )lua");
}

TEST_F(Binding, AnObjectIsOneValueAndATransformTurnsInPlace)
{
    // rawequal shows that an object is one and the same Lua value by whichever way it is reached.
    // Adding UiRect turns the Transform that the script already holds into a rectangle: its
    // sizeDelta is nil before and works after, with no new lookup. (1.5, 2) * 2 is (3, 4), whose
    // length is 5.
    Lua(R"lua(
        local transform = object.transform
        assert(rawequal(chest, object:GetComponent(Component):GetComponent(Chest)) and transform.sizeDelta == nil)
        assert(rawequal(object:AddComponent(UiRect), transform))
        transform.sizeDelta = {x = 3, y = 4}
        assert(transform.sizeDelta == Vector2.New(1.5, 2) * 2 and transform.sizeDelta.magnitude == 5)
    )lua");
}

TEST_F(Binding, AValueIsAPlainTableThatNativeCodeCopies)
{
    // Assigning copies the table in and reading makes a new one, so a.x = 9 and back.y = 8 do not
    // reach the Transform. A table without a metatable may leave fields out, so {x = 5} gives y =
    // 0, but a Vector3 whose z was set to nil is refused. Writing a field that the table lacks
    // goes through __newindex, which checks the name and converts the value: "7" is stored as 7.
    // That is why b.x is set to nil before true is tried.
    Lua(R"lua(
        local transform, a = object.transform, Vector3.New(1, 2, 3)
        transform.localPosition = a
        a.x = 9
        local back = transform.localPosition
        back.y = 8
        equal({type(a), a.x, transform.localPosition.x, transform.localPosition.y}, {"table", 9, 1, 2})
        assert(getmetatable(a) == getmetatable(back) and not rawequal(back, transform.localPosition))
        for _, value in ipairs({Vector2.New(), Vector4.New(), Quaternion.New(), Color.New(), Color32.New(), Rect.New()}) do
            assert(type(value) == "table" and getmetatable(value) ~= getmetatable(a))
        end

        local b = Vector3.New(3, 4, 0)
        equal({(b + b).x, (b - b).y, (b * 2).x, (2 * b).y, (b / 2).x, (-b).y, b.magnitude, b.normalized.x},
              {6, 0, 6, 8, 1.5, -4, 5, 0.6000000238418579})
        assert(b == Vector3.New(3, 4, 0) and b ~= Vector3.New(3, 4, 1) and Vector3.Distance(b, Vector3.New()) == 5)
        equal({(Quaternion.Euler(0, 90, 0) * Vector3.New(0, 0, 1)).x > 0.99, Color.New(1, 0, 0).a, Rect.New(0, 0, 2, 2):Contains(Vector2.New(1, 1))},
              {true, 1, true})

        transform.localPosition = {x = 5}
        equal({transform.localPosition.x, transform.localPosition.y}, {5, 0})
        local c = Vector3.New(1, 2, 3)
        c.z = nil
        fails("Transform.localPosition: Vector3.z: expected number, got nil", function() transform.localPosition = c end)
        c.z = 0
        transform.localPosition, transform.localRotation = c, Quaternion.Euler(0, 90, 0)
        equal({transform.localPosition.z, transform.localPosition.y, math.abs(transform.localRotation.y - math.sqrt(0.5)) < 1e-6},
              {0, 2, true})
        fails("Transform.localRotation: expected Quaternion, got Vector3", function() transform.localRotation = a end)
        b.y = nil
        equal({b.y, type(b.Distance)}, {nil, "function"})
        b.y = "7"
        equal({rawget(b, "y"), math.abs(b.magnitude - math.sqrt(58)) < 1e-6}, {7, true})

        fails("Transform.localPosition: expected Vector3, got Vector2", function() transform.localPosition = Vector2.New() end)
        fails("Transform.localPosition: expected Vector3, got a table with other keys", function() transform.localPosition = {w = 1} end)
        fails("Transform.localPosition: Vector3.x: expected number, got string", function() transform.localPosition = {x = "a"} end)
        fails("Vector3.w: there is no such member", function() b.w = 1 end)
        fails("Vector3.x: expected number, got boolean", function() b.x = nil; b.x = true end)
        fails("Color32.New: argument 1: 300 does not fit", Color32.New, 300, 0, 0, 0)
    )lua");
    // Both sides must print a value with the same text.
    EXPECT_EQ(Eval<std::string>("tostring(Vector3.New(1, 2.5, 3))"), Value(Vector3(1, 2.5f, 3)).ToString());
    EXPECT_EQ(Eval<Vector4>("Vector4.New(1, 2, 3, 4)"), Vector4(1, 2, 3, 4));
}

TEST_F(Binding, ValueTypesKeepWorkingWhenScriptsReplaceTheBaseLibrary)
{
    // The bindings must hold these functions themselves, since making a value, adding two and
    // calling Contains go on while the globals are nil. The globals are put back before the
    // results are compared. The point (1.5, 1) lies within the rectangle of 2 by 2.
    Lua(R"lua(
        local base = {setmetatable, getmetatable, select}
        setmetatable, getmetatable, select = nil, nil, nil
        object.transform.localScale = Vector3.New(2, 2, 2)
        local rect, inside = Rect.New(0, 0, 2, 2), Vector2.New(1, 1) + Vector2.New(0.5, 0)
        setmetatable, getmetatable, select = unpack(base)
        equal({rect:Contains(inside), object.transform.localScale.y}, {true, 2})
    )lua");
}

TEST_F(Binding, AValueIsCheckedWhereItCrossesIntoNativeCode)
{
    // line() gives the number of the line that calls it, and the error names the line of the
    // failing statement, so each fails call has to stay on one line. wrong() starts from New(),
    // whose fields exist already, so Lua stores the bad value without __newindex and it is first
    // met on the way into native code. w has both a bad x and no y, and x is reported. 1e300 is a
    // number but too large for a float.
    Lua(R"lua(
        local transform, line = object.transform, function() return debug.getinfo(2, "l").currentline end
        local function wrong(field, value, kind)
            local made = (kind or Vector3).New()
            made[field] = value
            return made
        end
        local v, w = wrong("x", true), wrong("x", "abc")
        w.y = nil
        fails("BindingTest.cpp:" .. line() .. ": Transform.localPosition: Vector3.x: expected number, got boolean", function() transform.localPosition = v end)
        fails("BindingTest.cpp:" .. line() .. ": Transform.localPosition: Vector3.x: expected number, got string", function() transform.localPosition = w end)
        fails("BindingTest.cpp:" .. line() .. ": Chest.tint: Color32.r: 300 does not fit", function() chest.tint = wrong("r", 300, Color32) end)
        fails("BindingTest.cpp:" .. line() .. ": Vector3.Distance: argument 1: Vector3.x: expected number, got boolean", function() local _ = Vector3.Distance(v, w) end)
        fails("BindingTest.cpp:" .. line() .. ": Vector3.__add: self: Vector3.x: expected number, got boolean", function() local _ = v + v end)
        fails("Vector3.x: 1e+300 does not fit", function() transform.localPosition = wrong("x", 1e300) end)

        -- A value that lacks a field is refused like one whose field is wrong, as an argument, a self or a property.
        local rotation, tint, lacking = Quaternion.Euler(0, 90, 0), Color32.New(1, 2, 3, 4), Vector3.New(3, 4, 0)
        rotation.w, tint.a, lacking.z = nil, nil, nil
        equal({w.y, rotation.w, rawget(rotation, "x") ~= nil}, {nil, nil, true})
        fails("BindingTest.cpp:" .. line() .. ": Transform.localRotation: Quaternion.w: expected number, got nil", function() transform.localRotation = rotation end)
        fails("BindingTest.cpp:" .. line() .. ": Chest.tint: Color32.a: expected integer, got nil", function() chest.tint = tint end)
        fails("BindingTest.cpp:" .. line() .. ": Vector3.Distance: argument 2: Vector3.z: expected number, got nil", function() local _ = Vector3.Distance(Vector3.New(), lacking) end)
        fails("BindingTest.cpp:" .. line() .. ": Vector3.__add: self: Vector3.z: expected number, got nil", function() local _ = lacking + lacking end)
        fails("BindingTest.cpp:" .. line() .. ": Vector3.magnitude: Vector3.z: expected number, got nil", function() local _ = lacking.magnitude end)
        lacking.z = 0
        equal({lacking.magnitude, Vector3.Distance(Vector3.New(), lacking)}, {5, 5})
        chest.tint = {r = 5}
        equal({chest.tint.r, chest.tint.a}, {5, Color32.New().a})
    )lua");
}

TEST_F(Binding, BothWaysTakeAndReadAValueAlikeWhateverItsOpenMetatableSays)
{
    // A function's argument and a property must both look at the raw fields of the table. No
    // __index can fill in the z that is lacking, neither the original nor one that answers 7. The
    // __metatable field changes what getmetatable returns, yet a Vector3 dressed up as a Color32
    // is still refused. The metatable is shared by all Vector3 values, so __index and __metatable
    // are put back before the values are used again. The last check shows that the refused write
    // left tint as it was.
    Lua(R"lua(
        local vector, transform, line = getmetatable(Vector3.New()), object.transform, function() return debug.getinfo(2, "l").currentline end
        local index, zero = vector.__index, Vector3.New()
        local lacking, wrong = Vector3.New(3, 4, 9), Vector3.New(1, 2, 3)
        lacking.z, wrong.x, wrong.y = nil, true, nil

        transform.localPosition = zero
        for _, made in ipairs({index, function() return 7 end}) do -- which could make up the field that the table lacks
            vector.__index = made
            fails("BindingTest.cpp:" .. line() .. ": Vector3.Distance: argument 1: Vector3.z: expected number, got nil", function() local _ = Vector3.Distance(lacking, zero) end)
            fails("BindingTest.cpp:" .. line() .. ": Transform.localPosition: Vector3.z: expected number, got nil", function() transform.localPosition = lacking end)
        end
        equal({Vector3.Distance({x = 3, y = 4}, zero), transform.localPosition.x}, {5, 0})
        vector.__index = 5
        fails("BindingTest.cpp:" .. line() .. ": Vector3.Distance: argument 1: Vector3.x: expected number, got boolean", function() local _ = Vector3.Distance(wrong, zero) end)
        fails("BindingTest.cpp:" .. line() .. ": Transform.localPosition: Vector3.x: expected number, got boolean", function() transform.localPosition = wrong end)
        vector.__index = index

        vector.__metatable = getmetatable(Color32.New())
        fails("Chest.tint: expected Color32, got Vector3", function() chest.tint = Vector3.New(1, 2, 3) end)
        vector.__metatable = getmetatable(Color.New())
        fails("Color.Lerp: argument 1: expected Color, got Vector3", function() return Color.Lerp(Vector3.New(1, 2, 3), Color.New(), 0) end)
        vector.__metatable = nil
        equal({chest.tint.r, Vector3.Distance(Vector3.New(1, 2, 3), zero) > 3.7}, {0, true})
    )lua");
}

TEST_F(Binding, AFieldNamedAfterAKeywordServesOnEveryWay)
{
    // end is a keyword, so span.end would not parse and the brackets are needed. chest.reach took
    // its copy before the change to 6 and still reads 4, while span itself has the length 6 - 1 =
    // 5.
    Lua(R"lua(
        local span = Span.New(1, 4)
        chest.reach = span
        span["end"] = 6
        equal({Span.Length(span), chest.reach["end"], Span.Length({from = 1, ["end"] = 2})}, {5, 4, 1})
    )lua");
}

TEST_F(Binding, AValueTypesMetatableServesOnlyItsOwnTables)
{
    // Calls the metamethods directly, with a self that Lua would not pass them. Each has to check
    // its self before it reads or writes a field, or it would take the data of a foreign object
    // for a Vector3. The metatable of a class table stays hidden: getmetatable gives false and
    // setmetatable is refused.
    Lua(R"lua(
        local vector, opened = getmetatable(Vector3.New()), chest.opened
        fails("Vector3.z: self: expected Vector3, got SceneObject", vector.__newindex, object, "z", 1)
        fails("Rect.height: self: expected Rect, got SceneObject", getmetatable(Rect.New()).__index, object, "height")
        fails("Vector3.nonexistent: self: expected Vector3, got", vector.__index, opened, "nonexistent")
        fails("Vector3.x: self: expected Vector3, got Vector2", vector.__index, Vector2.New(), "x")
        fails("Vector3.__tostring: self: expected Vector3, got Chest", vector.__tostring, chest)
        equal({object.name, getmetatable(SceneObject), type(opened.Add)}, {"box", false, "function"})
        fails("protected metatable", setmetatable, Chest, {})
    )lua");
}

TEST_F(Binding, TheBindingsOwnLuaKeepsTheFunctionsThatItFoundAtStart)
{
    // The handler and the routine are set up first, so they run in the coming frames while the
    // globals are broken. A call to any replaced function would raise "replaced", which would show
    // in the error log or in the message from require. ticks, resumed, saved and searched are
    // globals because the next chunk reads them.
    Lua(R"lua(
        ticks, resumed = 0, false
        Frame.OnUpdate(function() ticks = ticks + 1 end)
        Routine.Start(function() Routine.NextFrame(); resumed = true end)
        local function broken() error("replaced") end
        saved = {ipairs, type, tostring, xpcall, setmetatable, coroutine}
        ipairs, type, tostring, xpcall, setmetatable = broken, broken, broken, broken, broken
        coroutine = {resume = broken, status = broken, running = broken, yield = broken}
        _, searched = pcall(require, "nothing")
    )lua");
    RunFrames(2);
    Lua(R"lua(
        ipairs, type, tostring, xpcall, setmetatable, coroutine = unpack(saved)
        equal({ticks, resumed, searched:find("module 'nothing' not found", 1, true) ~= nil}, {2, true, true})
    )lua");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Binding, TheSchedulerReadsNothingThatScriptsCanReplace)
{
    // The rawset calls put false times into the Time table. A scheduler that read them would see
    // time stand still at 0 and never end the wait of 0.01. The misuse of Frame.OnUpdate shows
    // that an error message is still put together while string.format is broken.
    Lua(R"lua(
        ticks, resumed = 0, false
        Frame.OnUpdate(function() ticks = ticks + 1; error("handler broke") end)
        Routine.Start(function() Routine.NextFrame(); Routine.Wait(0.01); resumed = true end)
        local function broken() error("replaced") end
        saved = {string.sub, string.format}
        string.sub, string.format = broken, broken
        rawset(Time, "frameCount", 1); rawset(Time, "time", 0); rawset(Time, "deltaTime", "x")
        fails("Frame.OnUpdate: argument 1: expected function, got number", Frame.OnUpdate, 1)
    )lua");
    RunFrames(3);
    Lua(R"lua(
        string.sub, string.format = unpack(saved)
        equal({ticks, resumed}, {3, true})
    )lua");
    // One error for each of the three frames: a handler that fails stays registered and is called
    // again.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("handler broke"), testing::HasSubstr("handler broke"),
                                     testing::HasSubstr("handler broke")));
}

TEST_F(Binding, MisuseIsAScriptErrorThatNamesTheMember)
{
    // The functions are fetched with a dot and given their self by hand, so that a wrong one can
    // be passed. 2 ^ 40 is too large for an int, and 0 / 0 is not a number, so neither fits.
    // io.stdout is a userdata that the bindings did not make, and it must be told apart from an
    // object without being read as one. After DestroyNow the script still holds chest and items:
    // both must report the destroyed object, the list by way of the Chest that owns it.
    Lua(R"lua(
        fails("Chest.Open: argument 1: expected integer, got string", chest.Open, chest, "x")
        fails("Chest.Open: self: expected Chest, got number", chest.Open, 2)
        fails("called with a colon", chest.Measure)
        fails("Chest.Open: takes 0 to 1 argument", chest.Open, chest, 1, 2)
        fails("Chest.Open: an object is needed", chest.Open, nil, 1)
        fails("does not fit", chest.Open, chest, 2 ^ 40)
        fails("does not fit", chest.Open, chest, 0 / 0)
        fails("Chest.Pick: no form of it takes (boolean)", Chest.Pick, true)
        fails("Chest.Sum: vector", Chest.Sum, {}, {})
        fails("Chest.weight: 256 does not fit", function() chest.weight = 256 end)
        fails("Chest.colour: there is no such member", function() chest.colour = 1 end)
        fails("Chest.kLimit: it is read-only", function() Chest.kLimit = 1 end)
        fails("Chest.secret", function() return chest.secret end)
        fails("expected Chest, got userdata", chest.Open, io.stdout)

        assert(Object.IsAlive(chest) and not Object.IsAlive(io.stdout) and not Object.IsAlive(Chest))
        local items = chest.items
        Object.DestroyNow(object)
        assert(not Object.IsAlive(chest))
        fails("Chest.Open: self: expected Chest, got destroyed Chest", chest.Open, chest)
        fails("Chest.weight: the object has been destroyed", function() return chest.weight end)
        fails("Chest.items: the object has been destroyed", function() return #items end)
    )lua");
}

TEST_F(Binding, AStaticWriteThroughAClassTableIsLearntOnce)
{
    // The first writes come before the count, as they may add entries to the registry. The
    // thousand that follow must add none, or each static write would leave something behind for as
    // long as the VM lives. The rawget calls show that fields of an instance do not turn up in the
    // class table.
    Lua(R"lua(
        local registry = debug.getregistry()
        local function slots()
            local count = 0
            for _ in pairs(registry) do count = count + 1 end
            return count
        end
        Time.timeScale, Span.unit, Chest.kept = 1, 1, nil
        local before = slots()
        for i = 1, 1000 do Time.timeScale, Span.unit, Chest.kept = 1, i, nil end
        equal({slots() - before, Time.timeScale, Span.unit}, {0, 1, 1000})
        equal({rawget(Span, "from"), rawget(Span, "end"), Span.Length(Span.New(1, 4))}, {nil, nil, 3})
    )lua");
}

TEST_F(Binding, ListsAndMapsAreLiveViews)
{
    // Indices start at 1, and writing one past the end appends, as items[1] does on the empty
    // list. A view writes through to the native data, so row[1] = 30 shows in chest.grid. It also
    // looks its target up at each use: once the grid is cleared, row reports that it is gone.
    // Setting a map entry to nil erases it. In chest.stages = chest.stages the source is a view of
    // the list being replaced, so the elements must survive their own assignment.
    Lua(R"lua(
        local items, item = chest.items, Item.New()
        items[1] = item; items:Add(Item.New()); items[2].id = 8
        equal({#chest.items, chest.items[1], chest.items:ToTable()[2].id}, {2, item, 8})
        items:RemoveAt(1)
        fails("index 2 is out of range", function() return items[2] end)
        fails("index 0 is out of range", function() items[0] = item end)

        chest.grid = {{1, 2}, {3, 4}}
        local row = chest.grid[2]
        row[1] = 30
        equal(chest.grid:ToTable(), {{1, 2}, {30, 4}})
        fails("fixed length", row.Add, row, 5)
        chest.grid:Clear()
        fails("no longer there", function() return row[1] end)

        chest.prices.axe, chest.prices.bow = 5, 6
        chest.prices.bow = nil
        equal({#chest.prices, chest.prices:ToTable()}, {1, {axe = 5}})

        equal(chest.stages, nil)
        chest.stages = {1}
        chest.stages[2] = 2
        chest.stages = chest.stages
        equal(chest.stages:ToTable(), {1, 2})
    )lua");
}

TEST_F(Binding, FunctionsFillCallbacksAndEvents)
{
    // appraise clears its own field while it runs, so the call must keep the function alive until
    // it returns 42. Remove finds the handler by the function that was added, and therefore
    // Open(9) leaves no trace in seen.
    Lua(R"lua(
        chest.appraise = function(n) chest.appraise = nil; return n * 2 end
        local seen = {}
        local function note(times) seen[#seen + 1] = times end
        chest.opened:Add(note); chest:Open(); chest:Open(4)
        chest.opened:Remove(note); chest:Open(9)
        equal(seen, {1, 4})
    )lua");
    const auto chest = Eval<Ref<Chest>>("chest");
    EXPECT_EQ(chest->appraise(21), 42);
    EXPECT_FALSE(chest->appraise);
    // The way back: a native function put into the field can be called from Lua like any other,
    // with its arguments counted.
    chest->appraise = [](int n) { return n + 1; };
    EXPECT_EQ(Eval<int>("chest.appraise(1)"), 2);
    Lua(R"(fails("Chest.appraise: takes 1 argument, got 0", chest.appraise))");
}

TEST_F(Binding, AReferenceIsEmptyOnceItsVmHasClosed)
{
    Lua("Chest.kept = function() return 1 end; chest.appraise = function() return 5 end");
    const auto chest = Eval<Ref<Chest>>("chest");
    const auto table = Eval<ScriptTable>("{}");
    // Closes the VM while a static field, a callback of the chest and a local table still refer to
    // it.
    RestartScripts();
    EXPECT_FALSE(Chest::kept || Chest::kept() || table);
    // The callback is still in place but its Lua function is gone, so the call gives 0, not 5.
    EXPECT_EQ(chest->appraise(1), 0);
    EXPECT_THAT([&] { table.Set("a", 1); }, FailsWith("gone"));
    Lua("equal(Chest.kept, nil)");
}

TEST_F(Binding, TheVmMayBeClosedFromWithinItsOwnCall)
{
    // The VM is asked to close from deep inside itself: a frame handler runs a coroutine, which
    // calls native code, which calls Lua again. Those calls are still on the stack, so the state
    // must last until they have returned, and the print shows that the handler does finish and can
    // still use the bindings.
    Lua(R"(Frame.OnUpdate(function()
        coroutine.wrap(function() Chest.Run(function() Object.DestroyNow(SceneObject.Find("LuaRoot")) end) end)()
        print("still", Chest.Pick(1))
    end))");
    RunFrames(3);
    EXPECT_EQ(LuaClient::GetMainState(), nullptr);
    // Once in three frames: with the VM closed, the handler is not called again.
    EXPECT_THAT(TakeLog(), testing::Contains("still\tint").Times(1));
}

TEST_F(Binding, EndlessRecursionThroughNativeCodeIsAnError)
{
    // Each round passes through native code and so uses the native stack too. A limit on the depth
    // must end it with one logged error before that stack runs out.
    Lua("local function again() Chest.Run(again) end; again()");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("too deeply")));
}

TEST_F(Binding, AFailingHandlerOrRoutineIsLoggedAndStopsNoOther)
{
    // A routine runs at once up to its first wait, so order is "r" when the first frame begins.
    // That makes the first handler fail in this frame and not later, as once then adds "u". once
    // removes itself while the handlers are being called, which must not disturb the others.
    // Routine.Wait is an error outside a routine.
    Lua(R"lua(
        order = ""
        local function once() order = order .. "u"; Frame.Remove(once) end
        Frame.OnUpdate(function() if order == "r" then error("handler broke") end end)
        Frame.OnUpdate(once)
        Frame.OnLateUpdate(function() order = order .. "." end)
        Routine.Start(function() Routine.NextFrame(); error("routine broke") end)
        Routine.Start(function(mark) order = mark; Routine.Wait(0.05); order = order .. "w" end, "r")
        fails("Routine.Wait", Routine.Wait, 1)
    )lua");
    RunFrames(4);
    // The four frames add "u.", ".", "w." and "." to the "r": the wait of 0.05 ends in the third.
    EXPECT_EQ(Eval<std::string>("order"), "ru..w..");
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("handler broke"), testing::HasSubstr("routine broke")));
}

} // namespace
} // namespace vandrel::test
