// Walks the register, so every class that is described later is covered as well. When this crashes, the last line of
// its output names the member.
#include "engine/platform/Application.h"
#include "support/ScriptTest.h"

namespace vandrel::test {
namespace {

using EveryMember = ScriptTest;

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
            const std::string subject = type->name + "." + member.name;
            std::cerr << subject << std::endl;
            const Ref<RefCounted> self = member.isStatic ? nullptr : MakeOne(*type);
            for (const Function& function : member.overloads)
                EXPECT_TRUE(
                    abuseFunction(type, member.name, subject, function.isMethod ? self : nullptr, KindsOf(function)))
                    << TakeErrors().back();
            if (member.type && (self || member.isStatic)) {
                const std::string kind = member.type->kind == Kind::Enum ? "integer" : member.type->name;
                EXPECT_TRUE(abuseField(self ? Value(self) : Value(type), member.name, kind)) << TakeErrors().back();
            }
            RunFrames();
            if (const Ref<Component> component = Cast<Component>(self))
                DestroyNow(component->GetSceneObject());
            ++tried;
        }
    }
    EXPECT_GT(tried, 100);
    Application::Shutdown();
    TakeErrors();
}

} // namespace
} // namespace vandrel::test
