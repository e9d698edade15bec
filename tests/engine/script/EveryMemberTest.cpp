// Walks the register, so every class that is described later is covered as well. When this crashes, the last line of
// its output names the member.
#include "engine/platform/Application.h"
#include "support/ScriptTest.h"

namespace vandrel::test {
namespace {

using EveryMember = ScriptTest;

// AbuseFunction makes 18 calls for each overload: one with no arguments, one for each of the 14
// values in `wrong`, passed for every parameter at once, and three rounds of hostile(). A call may
// succeed, but when it raises, the message must contain `subject`. NONE takes the place of nil in
// the list, because ipairs would stop at a real nil. For the same reason unpack gets its end from
// #kinds, which keeps trailing nils as arguments. AbuseField writes back the value it first read,
// so that a static field does not keep a hostile one for the members that follow.
constexpr std::string_view kAbuse = R"lua(
    local dead = SceneObject.New(); Object.DestroyNow(dead)
    local NONE = {}
    local wrong = {NONE, true, -1, 0 / 0, 1e300, "text", {}, {{}}, print, dead, Vector3.New(), Color.New(), io.stdout,
                   Object}
    local firstField = {Vector2 = "x", Vector3 = "x", Vector4 = "x", Quaternion = "x", Color = "r", Color32 = "r",
                        Rect = "width"}

    -- What each kind of parameter accepts, but no careful caller would pass.
    local function hostile(kind, round)
        if kind == "integer" then return ({-1, 0, 1000})[round] end
        if kind == "number" then return ({-1, 0, 0 / 0})[round] end
        if kind == "boolean" then return round == 1 end
        if kind == "string" then return ({"", "x", "\255"})[round] end
        if firstField[kind] and round == 2 then return kind == "Vector2" and Vector3.New() or Vector2.New() end
        if firstField[kind] then return {[firstField[kind]] = ({-1, 0, 0 / 0})[round]} end
        if kind == "SceneObject" and round > 1 then return SceneObject.New() end
    end

    local function attempt(subject, action, ...)
        local ok, message = pcall(action, ...)
        assert(ok or tostring(message):find(subject, 1, true), ("%s is not named in: %s"):format(subject, message))
    end

    function AbuseFunction(class, name, subject, self, kinds)
        local function callWith(argumentFor)
            local arguments = {}
            for i, kind in ipairs(kinds) do arguments[i] = argumentFor(kind) end
            arguments[1] = self or arguments[1]
            attempt(subject, class[name], unpack(arguments, 1, #kinds))
        end
        attempt(subject, class[name])
        for _, value in ipairs(wrong) do
            callWith(function() if value ~= NONE then return value end end)
        end
        for round = 1, 3 do callWith(function(kind) return hostile(kind, round) end) end
    end

    function AbuseField(owner, name, kind)
        local readable, before = pcall(function() return owner[name] end)
        local function write(value) owner[name] = value end
        for round = 1, 3 do attempt(name, write, hostile(kind, round)) end
        for _, value in ipairs({true, {{}}, dead, io.stdout}) do attempt(name, write, value) end
        if readable then pcall(write, before) end
    end
)lua";

// Gives the object that serves as self, or null when no branch fits the type. A component cannot
// be made alone, so it is added to a new SceneObject. That owner is not returned: the caller
// reaches it through GetSceneObject() and destroys it there.
Ref<RefCounted> MakeOne(const Type& type)
{
    Ref<RefCounted> made;
    Guarded([&] {
        if (&type == &TypeOf<SceneObject>())
            made = SceneObject::New();
        else if (type.IsA(TypeOf<Transform>()) || (type.create && type.IsA(TypeOf<Component>())))
            made = SceneObject::New()->AddComponent(type);
        else if (type.create)
            made = type.Create();
    });
    return made;
}

// The names are the keys that hostile() in kAbuse branches on. An enum goes as "integer", since
// its own name would match no branch and each round would pass nil. There must be one entry for
// each parameter, because the script takes the number of arguments from the length of this list.
std::vector<std::string> KindsOf(const Function& function)
{
    std::vector<std::string> kinds;
    for (const Type* parameter : function.parameters)
        kinds.push_back(parameter->kind == Kind::Enum ? "integer" : parameter->name);
    return kinds;
}

TEST_F(EveryMember, SurvivesWrongArgumentsAndNamesItself)
{
    fs::current_path(folder.Path()); // some of the texts are taken for paths
    Lua(kAbuse);
    const ScriptFunction abuseFunction = Vm().FindFunction("AbuseFunction"),
                         abuseField = Vm().FindFunction("AbuseField");

    int tried = 0;
    for (const Type* type : Types::Registered()) {
        for (const Member& member : type->members) {
            if (!member.Allows(Access::Scripts))
                continue;
            // This is the text that an error must contain, such as "SceneObject.Find". For a field
            // the script looks for the member's name alone.
            const std::string subject = type->name + "." + member.name;
            std::cerr << subject << std::endl;
            // Each member gets a new instance, so what the abuse of one member did to its object
            // cannot decide how the next one behaves.
            const Ref<RefCounted> self = member.isStatic ? nullptr : MakeOne(*type);
            // The overloads share one name in the script, so each is aimed at only through the
            // kinds of its parameters. With a self, the script overwrites the first argument by
            // it; without one, the first argument is as wrong as the others.
            for (const Function& function : member.overloads)
                EXPECT_TRUE(
                    abuseFunction(type, member.name, subject, function.isMethod ? self : nullptr, KindsOf(function)))
                    << TakeErrors().back();
            // An instance field needs an object to be written to, so it is left out when MakeOne
            // gave none. A static one is written through the class itself.
            if (member.type && (self || member.isStatic)) {
                const std::string kind = member.type->kind == Kind::Enum ? "integer" : member.type->name;
                EXPECT_TRUE(abuseField(self ? Value(self) : Value(type), member.name, kind)) << TakeErrors().back();
            }
            // Frames run while the object still exists and its member is still the last name
            // printed, so a crash in later work is put down to the right member.
            RunFrames();
            // The cast gives null for a null self and for what is no component.
            if (const Ref<Component> component = Cast<Component>(self))
                DestroyNow(component->GetSceneObject());
            ++tried;
        }
    }
    // Without a lower bound, the test would also pass if the walk found no members.
    EXPECT_GT(tried, 100);
    // Shutting down within the test makes the teardown meet whatever the abuse left behind. Errors
    // are taken after it, so those that it logs are dropped too.
    Application::Shutdown();
    TakeErrors();
}

// Every function that a script can reach through a value's metatable, and every method, handed a self of another
// kind. None may take it for its own: each refuses it by name, and every self is whole afterwards.
constexpr std::string_view kWrongSelves = R"lua(
    local probe = SceneObject.New("probe")
    local button = probe:AddComponent(Button)
    local view, vector, colour = button.onClick, Vector3.New(1, 2, 3), Color32.New(1, 2, 3, 4)
    local objects = {probe, probe.transform, button}
    local others = {view, vector, colour, Rect.New(), {}, SceneObject, Vector3, io.stdout, 1, "text", print}
    local metatables = {}
    for _, self in ipairs(objects) do others[#others + 1] = self end
    for i, self in ipairs(others) do metatables[i] = getmetatable(self) end

    local function expectRefusal(subject, action, ...)
        local ok, message = pcall(action, ...)
        assert(not ok, subject .. " took a self of another kind")
        assert(tostring(message):find(subject, 1, true), ("%s is not named in: %s"):format(subject, message))
    end

    -- `value` is a value of the class's type, when it is a struct; `isOwn` says which of the objects are of the class.
    function AbuseSelves(class, value, members, methods, isOwn)
        local own = value ~= nil and getmetatable(value)
        for i, self in ipairs(others) do
            local object = i - (#others - #objects)
            if type(own) == "table" and metatables[i] ~= own then
                for entry, action in pairs(own) do
                    if type(action) == "function" then
                        for _, key in ipairs(members) do
                            expectRefusal(tostring(class) .. ".", action, self, key, vector)
                        end
                    end
                end
            end
            if metatables[i] ~= own and isOwn[object] ~= 1 then
                for _, name in ipairs(methods) do
                    expectRefusal(tostring(class) .. "." .. name, class[name], self, vector, vector)
                end
            end
        end
    end

    function CheckWhole()
        for i, self in ipairs(others) do assert(rawequal(getmetatable(self), metatables[i]), tostring(self)) end
        view:Add(function() end)
        equal({probe.name, button.sceneObject.name, probe.transform.position.x, #tostring(io.stdout) > 0},
              {"probe", "probe", 0, true})
        equal({vector.x, vector.y, vector.z, colour.r, colour.a}, {1, 2, 3, 1, 4})
    end
)lua";

// The same 14 values serve as self for each class in turn, so damage done by one class would show
// up in a later one or in CheckWhole().
TEST_F(EveryMember, RefusesASelfOfAnotherKind)
{
    Lua(kWrongSelves);
    const ScriptFunction abuse = Vm().FindFunction("AbuseSelves");
    int tried = 0;
    for (const Type* type : Types::Registered()) {
        if (!type->isGlobal || (type->kind != Kind::Class && type->kind != Kind::Struct))
            continue;
        // The metatable functions are called with each of these keys. The one that no class has
        // takes them down the path for an unknown member, where self must be refused as well.
        std::vector<std::string> members{"nonexistent"}, methods;
        for (const Member& member : type->members) {
            if (!member.Allows(Access::Scripts))
                continue;
            members.push_back(member.name);
            // One overload that is a method is enough, since the call by name must then refuse a
            // foreign self whichever overload it tries.
            if (std::ranges::any_of(member.overloads, &Function::isMethod))
                methods.push_back(member.name);
        }
        // The script gets a struct's metatable from this value. For a class the value is empty, so
        // the script skips the metatable functions and tries the methods only.
        const Value value = type->kind == Kind::Struct ? Value::DefaultOf(*type) : Value();
        // The order must be that of `objects` in the script: the SceneObject, its transform, the
        // button. They follow 11 other values there, so the self at 12 has flag 1 and the one at
        // 14 has flag 3. For Button the flags are {0, 0, 1}, and only the button is spared the
        // refusal. For the first 11 the index is below 1 and finds no flag, so they count as
        // foreign.
        std::vector<int> isOwn;
        for (const Type* object : {&TypeOf<SceneObject>(), &TypeOf<Transform>(), Types::Find("Button")})
            isOwn.push_back(object->IsA(*type));
        std::cerr << type->name << std::endl;
        EXPECT_TRUE(abuse(type, value, members, methods, isOwn)) << TakeErrors().back();
        ++tried;
    }
    EXPECT_GT(tried, 50);
    // This runs once, after all classes, and checks that the shared values kept their metatables
    // and their contents.
    Lua("CheckWhole()");
}

} // namespace
} // namespace vandrel::test
