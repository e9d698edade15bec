/*
 * Runs Lua chunks against the bound settings and function table, checking what scripts read and,
 * in the first test, what their writes leave on the C++ side.
 */
#include "core/settings/GameSetting.h"
#include "support/ScriptTest.h"

namespace vandrel::test {
namespace {

using SettingsForScriptsTest = ScriptTest;

TEST_F(SettingsForScriptsTest, ScriptsShareTheRecordButForTwoFields)
{
    // The unknown URL key must yield no value, since the table built from both lookups has to
    // equal one holding just "ad".
    Lua(R"(
        equal({GameSetting.CaskelResPackageName, GameSetting.TimeoutTime, #GameSetting.ApiTicket}, {"F3_Lpn", 8, 14})
        assert(GameSetting.ContentKeyExt == nil and GameSetting.LuaConfigEnglishVersion == nil)
        GameSetting.LuaType = GameSetting.LoadLuaEnum.AB
        GameSetting.PackTime = LocalTime.New(2025, 3, 5)
        GameSetting.UrlParameters.from = "ad"
        equal({GameSetting.GetUrlData("from"), GameSetting.GetUrlData("none")}, {"ad"}))");
    EXPECT_EQ(GameSetting::LuaType, GameSetting::LoadLuaEnum::AB);
    EXPECT_EQ(GameSetting::PackTime.Format("yyyyMMdd"), "20250305");
}

TEST_F(SettingsForScriptsTest, InitDataReadsAsText)
{
    // Scalars arrive as text: the number 1 as "1" and true as "True". A null member and an absent
    // one both give nil, as does asking before any data is set. At(1) is the first element.
    Lua(R"(
        local get = GameSetting.GetInitData
        assert(get("a") == nil)
        GameSetting.RequestedInitData = JsonDocument.New '{"a": 1, "b": "x", "c": true, "d": null, "e": [{"f": 2}]}'
        equal({get "a", get "b", get "c", get "d", get "none"}, {"1", "x", "True"})
        equal(GameSetting.RequestedInitData:Get("e"):At(1):GetText("f"), "2"))");
}

TEST_F(SettingsForScriptsTest, TheFeatureTableStartsEmpty)
{
    // Removing the same name twice tells a real removal (true) from one that found nothing
    // (false).
    Lua(R"(
        assert(not NativeFuncMgr.CheckFunc("Lang"))
        NativeFuncMgr.Init()
        NativeFuncMgr.AddFunc("Lang")
        equal(#NativeFuncMgr.funcDic, 18)
        equal({NativeFuncMgr.RemoveFunc("Lang"), NativeFuncMgr.RemoveFunc("Lang")}, {true, false}))");
}

} // namespace
} // namespace vandrel::test
