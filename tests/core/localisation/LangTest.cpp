#include "core/localisation/LangUtilText.h"
#include "core/sceneobjects/BtnEvent.h"
#include "core/settings/GameSetting.h"
#include "engine/crypto/Gzip.h"
#include "support/EngineTest.h"
#include "support/HttpServer.h"

namespace vandrel::test {
namespace {

class LangTest : public EngineTest {
protected:
    LangTest()
    {
        AddResource("Language/Roro.bytes", Gzip(R"({"重试": "重試"})"));
        AddResource("Language/CN.bytes", Gzip(R"({"重试": "fallback"})"));
    }
};

TEST_F(LangTest, TheSignGoesBeforeTheStoredChoiceAndThatBeforeTheSystem)
{
    const std::array<const char*, 5> cases[] = {
        // sign, stored, system, language, text
        {"Roro", "Russian", "en_US", "Roro", "重試"},
        {"Multilingual", "Russian", "zh_TW", "Russian", "fallback"},
        {"", "", "zh_TW.UTF-8", "Roro", "重試"},
        {"cn", "", "en_US", "cn", "fallback"},
        {"", "", "en_US", "CN", "重试"},
    };
    for (const auto& [sign, stored, system, language, text] : cases) {
        GameSetting::LanguageSign = sign;
        Lang::SwitchLanguage(stored);
        setenv("LC_ALL", system, true);
        Lang::InitNativeLanguage();
        EXPECT_EQ(GameSetting::Language, language);
        EXPECT_EQ(LangUtilText::Get("重试"), text);
        EXPECT_EQ(LangUtilText::Get("没有"), "没有");
    }
}

TEST_F(LangTest, AnEmptyTableIsFilledOnDemand)
{
    Lang::SwitchLanguage("Roro");
    EXPECT_TRUE(Lang::HasKey("重试"));
    Lang::ClearAllCache();
    EXPECT_EQ(Lang::Get("重试"), "重試");
}

TEST_F(LangTest, OnlyASoundDownloadReplacesTheTableAndTheBootAlwaysGoesOn)
{
    HttpServer server;
    GameSetting::CDNUrl = server.Url();
    GameSetting::LanguageSign = "Roro";
    Lang::InitNativeLanguage();
    const std::pair<HttpReply, std::string> cases[] = {
        {{"", 404}, "重試"},
        {{"not gzip"}, "重試"},
        {{Gzip(R"({"重试": 1})")}, "重試"},
        {{Gzip("[]")}, "重試"},
        {{Gzip(fmt::format("{:>{}}", "{}", 65 << 20))}, "重試"},
        {{Gzip(R"({"重试": "new"})")}, "new"},
    };
    for (const auto& [reply, text] : cases) {
        server.Reply("/Android/Language/Roro.bytes", reply);
        bool finished = false;
        SceneObject::New()->AddComponent<BtnEvent>()->StartRoutine(Lang::LoadLangPackage([&] { finished = true; }));
        ASSERT_TRUE(RunUntil([&] { return finished; }));
        EXPECT_EQ(Lang::Get("重试"), text);
        EXPECT_EQ(TakeErrors().size(), text == "new" ? 0u : 1u);
    }
}

} // namespace
} // namespace vandrel::test
