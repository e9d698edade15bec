// Any allocation in LuaJIT may run a script's finaliser, which may raise an error there or call the binding again. For
// the first use of each kind of member and of each value type, a finaliser does either at each allocation in turn, in a
// VM of its own: the use must happen or raise, and the next use must give what a VM without finalisers gives.
#include "engine/reflect/TypeBuilder.h"
#include "engine/script/ScriptVm.h"
#include "support/EngineTest.h"

namespace vandrel::test {
namespace {

// A type with a member of each sort that the built-in classes may not offer together: plain
// fields, lists, a callback and an event. Open raises the count before it fires the event, so a
// listener sees 1 at the first call.
struct Crate : RefCounted {
    static void Describe(TypeBuilder<Crate>& type)
    {
        type.ForScripts()
            .New<>()
            .Field("count", &Crate::count)
            .Field("label", &Crate::label)
            .Field("labels", &Crate::labels)
            .Field("items", &Crate::items)
            .Field("appraise", &Crate::appraise)
            .Field("opened", &Crate::opened)
            .Method("Open", [](Crate& self) { self.opened(++self.count); });
    }

    int count = 0;
    // The text test lists "short" as already written, because a read may come before the first
    // finaliser runs. This default, the one below and the name given to the SceneObject there must
    // therefore stay the same text.
    std::string label = "short";
    std::vector<std::string> labels = {"short"};
    std::vector<int> items;
    std::function<int(int)> appraise;
    Event<int> opened;
};

// The finaliser counts collections and acts at the k-th. With no pause and a huge step, every allocation that checks
// the collector runs a whole cycle, so the k-th collection is the k-th allocation.
constexpr std::string_view kHarness = R"lua(
    function Attempt(k, raises, use, neighbour, names)
        local count, armed = 0, true
        Fired, Nested = false, nil
        local function reenter()
            local other = neighbour()
            for _, name in ipairs(names) do pcall(function() return other[name] end) end
            return use()
        end
        local function arm()
            getmetatable(newproxy(true)).__gc = function()
                if not armed then return end
                count = count + 1
                if count < k then return arm() end
                armed, Fired = false, true
                if raises then error("injected", 0) end
                local ok, result = pcall(reenter)
                Nested = tostring(result)
            end
        end
        collectgarbage("setpause", 0)
        collectgarbage("setstepmul", 1000000)
        collectgarbage()
        arm()
        local ok, result = pcall(use)
        armed = false
        collectgarbage("setpause", 200)
        collectgarbage("setstepmul", 200)
        Ok, Result = ok, tostring(result)
    end
)lua";

// The texts are pasted into Lua source: `body` becomes the inside of a function and must return
// something, and `neighbour` follows a `return`, so it must be an expression. `setup` is a chunk
// of its own, so what it makes for the body has to be a global, like `o`.
struct Use {
    const char* what;
    const char* setup; // before the finaliser is armed
    const char* body;  // gives a text
    const char* neighbour;
    const char* neighbourClass; // whose members the finaliser reads, as scripts name them first
};

// Each body must give the same text every time it runs in one VM, since it runs again after the
// attempt and perhaps within the finaliser. That is why the static property is set back to 1. The
// crate's body gives "3311": three items, the third being 3, then 1 seen by the listener and a
// count of 1.
const Use kUses[] = {
    {"a method and a property", "o = SceneObject.New('swept')", "o:SetActive(false); return tostring(o.activeSelf)",
     "o", "SceneObject"},
    {"a static function", "o = SceneObject.New('swept')", "return SceneObject.Find('swept').name", "o", "SceneObject"},
    {"a property that gives an object", "o = SceneObject.New('swept')",
     "return tostring(rawequal(o.transform, o:GetComponent(Transform)))", "o.transform", "Transform"},
    {"a property of a value type", "o = SceneObject.New('swept')",
     "local t = o.transform; t.localPosition = Vector3.New(1, 2, 3); return tostring(t.localPosition.y)", "o.transform",
     "Transform"},
    {"a static property", "",
     "Time.timeScale = 0.5; local scale = Time.timeScale; Time.timeScale = 1; return tostring(Time) .. scale", "Time",
     "Time"},
    {"a field, a list and an event", "",
     "local c, seen = Crate.New(), 0; c.opened:Add(function(n) seen = n end); c.items = {1, 2}; c.items:Add(3); "
     "c:Open(); return #c.items .. c.items[3] .. seen .. c.count",
     "Crate.New()", "Crate"},
    {"a callback", "", "local c = Crate.New(); c.appraise = function(n) return n * 2 end; return c.appraise(21)",
     "Crate.New()", "Crate"},
    {"tostring", "o = SceneObject.New('swept')", "return tostring(o)", "o", "SceneObject"},
    {"Vector2", "", "return Vector2.Dot({x = 0, y = 5}, {x = 0, y = 5})", "Vector2.New()", "Vector2"},
    {"Vector3", "", "local v = Vector3.New(1, 2, 3) + Vector3.New(1, 1, 1); return v.z .. v.magnitude", "Vector3.New()",
     "Vector3"},
    {"Vector4", "", "return tostring(Vector4.New(1, 2, 3, 4) * 2)", "Vector4.New()", "Vector4"},
    {"Quaternion", "", "return tostring((Quaternion.Euler(0, 90, 0) * Vector3.New(0, 0, 1)).x > 0.99)",
     "Quaternion.New()", "Quaternion"},
    {"Color", "", "return tostring(Color.New(1, 0, 0) == Color.New(1, 0, 0)) .. Color.New(0.5).a", "Color.New()",
     "Color"},
    {"Color32", "", "return Color32.New(1, 2, 3, 4).a", "Color32.New()", "Color32"},
    {"Rect", "", "return tostring(Rect.New(0, 0, 2, 2):Contains(Vector2.New(1, 1)))", "Rect.New()", "Rect"},
};

// Gives a Lua table constructor such as {"count", "label"}, with inherited members included. The
// format {:?} adds the quotes and escapes. The class must be registered, as the result of Find is
// used unchecked.
std::string NamesOf(const char* className)
{
    std::vector<std::string> names;
    for (const Type* level : Types::Find(className)->lineage)
        for (const Member& member : level->members)
            if (member.Allows(Access::Scripts))
                names.push_back(fmt::format("{:?}", member.name));
    return fmt::format("{{{}}}", fmt::join(names, ", "));
}

class Finalisers : public EngineTest, public testing::WithParamInterface<Use> {
protected:
    // Crate has to be registered before a VM binds the types, or the scripts would not know it.
    Finalisers() { Types::Register<Crate>(); }

    // A VM is good for one attempt only: after it, the use would no longer be the first. The
    // harness goes in before anything is armed.
    static std::unique_ptr<ScriptVm> NewVm(const Use& use)
    {
        auto vm = std::make_unique<ScriptVm>(std::make_shared<ScriptLoader>());
        vm->Bind();
        EXPECT_TRUE(vm->Run(kHarness, "harness") && vm->Run(use.setup, "setup"));
        return vm;
    }

    // Runs the body with no finaliser armed. tostring lets a body return a number, so the
    // callback's 42 is compared as "42".
    static std::string Next(ScriptVm& vm, const Use& use)
    {
        EXPECT_TRUE(vm.Run(fmt::format("Again = tostring((function() {} end)())", use.body), "again"));
        return vm.Globals().Get<std::string>("Again");
    }

    // Gives the count of allocations that the use made.
    int Sweep(bool raises)
    {
        const Use& use = GetParam();
        // The expected text comes from a VM in which Attempt never ran.
        const std::string expected = Next(*NewVm(use), use);
        // K is a global that is set apart, so this chunk has the same text for each k. `raises` is
        // printed as true or false, which Lua reads as it is.
        const std::string attempt = fmt::format("Attempt(K, {}, function() {} end, function() return {} end, {})",
                                                raises, use.body, use.neighbour, NamesOf(use.neighbourClass));
        constexpr int kMost = 2000;
        // The sweep ends at the first k that the finaliser does not reach. If a use allocates
        // seven times, k = 8 leaves Fired false and the result is 7.
        for (int k = 1; k <= kMost; ++k) {
            const std::unique_ptr<ScriptVm> vm = NewVm(use);
            const std::string at = fmt::format("{} at allocation {}", use.what, k);
            EXPECT_TRUE(vm->Run(fmt::format("K = {}", k), "k") && vm->Run(attempt, "attempt")) << at;
            const ScriptTable globals = vm->Globals();
            if (!globals.Get<bool>("Fired"))
                return k - 1;
            const auto result = globals.Get<std::string>("Result");
            const bool isLogged = std::ranges::any_of(
                TakeErrors(), [](const std::string& error) { return error.find("injected") != error.npos; });
            // There are three outcomes. If the error reached the pcall, the result must carry its
            // text. If a native call caught and logged it, the use may go on without the
            // listener's or callback's part, so its result is not compared. Otherwise the use must
            // give what it gives undisturbed.
            if (raises && !globals.Get<bool>("Ok")) {
                EXPECT_THAT(result, testing::HasSubstr("injected")) << at;
            } else if (!(raises && isLogged)) { // a native call into a script logs what the script raised
                EXPECT_EQ(result, expected) << at;
            }
            // The use that ran inside the finaliser, in the midst of the outer one, must also give
            // the full result.
            if (!raises) {
                EXPECT_EQ(globals.Get<std::string>("Nested"), expected) << at;
            }
            // This finds state that the interrupted first use left half built.
            EXPECT_EQ(Next(*vm, use), expected) << at << ", the next use";
            // Stopping at the first bad allocation keeps one fault from being reported for each
            // later k as well.
            if (testing::Test::HasFailure())
                return k;
        }
        ADD_FAILURE() << use.what << " makes more than " << kMost << " allocations";
        return kMost;
    }
};

// A count of 0 would mean that the finaliser never fired and nothing was tested.
TEST_P(Finalisers, RaisingAtAnyAllocationLeavesTheNextUseRight)
{
    EXPECT_GT(Sweep(true), 0);
    TakeErrors();
}

TEST_P(Finalisers, ReenteringAtAnyAllocationChangesNothing)
{
    EXPECT_GT(Sweep(false), 0);
    TakeErrors();
}

// A text that lies in an object is handed to LuaJIT, which may run a finaliser before it copies it.
TEST_F(Finalisers, ATextIsReadWholeWhileAFinaliserChangesIt)
{
    ScriptVm vm(std::make_shared<ScriptLoader>());
    vm.Bind();
    // Each finaliser writes a text of 64 + n characters, first 65 times "b", then 66 times "a".
    // They differ in length and letter, so a mixture of two is none of the texts in `written`, and
    // they are too long to be kept inside the std::string itself. A text is listed before it is
    // written, so a read that meets it finds it there. Setting n to 100 stops the rearming before
    // the next of the three places is tried.
    EXPECT_TRUE(vm.Run(R"lua(
        local o, c = SceneObject.New("short"), Crate.New()
        local texts = {
            {function() return o.name end, function(text) o.name = text end},
            {function() return c.label end, function(text) c.label = text end},
            {function() return c.labels[1] end, function(text) c.labels[1] = text end},
        }
        collectgarbage("setpause", 0)
        collectgarbage("setstepmul", 1000000)
        collectgarbage()
        for _, text in ipairs(texts) do
            local read, write = unpack(text)
            local n, written = 0, {short = true}
            local function arm()
                getmetatable(newproxy(true)).__gc = function()
                    n = n + 1
                    local longer = string.rep(n % 2 == 0 and "a" or "b", 64 + n)
                    written[longer] = true
                    write(longer)
                    if n < 100 then arm() end
                end
            end
            arm()
            for i = 1, 50 do assert(written[read()], "a text that was never written") end
            n = 100
        end
        collectgarbage("setpause", 200)
        collectgarbage("setstepmul", 200)
    )lua",
                       "texts"));
}

// GoogleTest takes only letters, digits and underscores in these names and wants them unique, so
// two uses must differ in more than spaces and punctuation. "a static function" becomes
// "astaticfunction".
INSTANTIATE_TEST_SUITE_P(FirstUses, Finalisers, testing::ValuesIn(kUses), [](const testing::TestParamInfo<Use>& info) {
    std::string name;
    for (const char* c = info.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name;
});

} // namespace
} // namespace vandrel::test
