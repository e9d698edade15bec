#include "core/scripting/LuaClient.h"

#include "core/scripting/LuaConst.h"
#include "engine/scene/Scenes.h"
#include "support/ScriptTest.h"

namespace vandrel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class ScriptHost : public EngineTest {
protected:
    static void WriteScript(const std::string& path, std::string_view source)
    {
        WriteFile(fs::path(LuaConst::luaResDir()) / path, source);
    }

    static Ref<LuaClient> Start()
    {
        const auto root = SceneObject::New("LuaRoot");
        root->KeepAcrossScenes();
        return root->AddComponent<LuaClient>();
    }
};

TEST_F(ScriptHost, RunsLooseScriptsAndCallsTheirHooksOnce)
{
    AddResource("Scenes/Town.scene", R"({"buildIndex": 4, "objects": []})");
    WriteScript("ui/shop.lua", "return {name = ...}");
    WriteScript("Main.lua", R"(
        function Main() print("main", require("ui.shop").name, (pcall(require, "../Lua/Main"))) end
        function OnLevelWasLoaded(index) print("level", index) end
        function OnApplicationQuit() print("quit") end
        function OnDestroy() print("destroy"); error("hook broke") end
        function OnApplicationPause() end
        function OnApplicationFocus() end
        function ShowResizeWindowTips() print("tips") end
    )");
    const Ref<LuaClient> host = Start();
    Scenes::Load("Town");
    LuaClient::ShowResizeWindowTips();
    EXPECT_TRUE(host->loop && LuaClient::Instance == host);

    Application::Shutdown();
    EXPECT_THAT(TakeLog(), ElementsAre("main\tui.shop\tfalse", "level\t4", "tips", "quit", "destroy"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Main.lua:5: hook broke")));
    EXPECT_EQ(LuaClient::GetMainState(), nullptr);
}

TEST_F(ScriptHost, ABrokenOrMissingFileIsReported)
{
    WriteScript("Main.lua", "\nfunction Main(");
    Start();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Main.lua:2:"), "the scripts define no function Main"));
    EXPECT_FALSE(LuaClient::GetMainState()->RunFile("ui.gone"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("no script ui/gone.lua in the folders [" + LuaConst::luaResDir())));
}

using ScriptingGuide = ScriptTest;

TEST_F(ScriptingGuide, EveryExampleRuns)
{
    constexpr std::string_view kOpen = "```lua\n";
    const std::string guide = ReadFile(SourceFolder() / "docs/scripting.md");
    int examples = 0;
    for (size_t at = 0; (at = guide.find(kOpen, at)) != guide.npos; ++examples) {
        at += kOpen.size();
        Lua(guide.substr(at, guide.find("```", at) - at));
        RunSeconds(2);
    }
    EXPECT_GT(examples, 0);
}

} // namespace
} // namespace vandrel::test
