/*
 * Feeds small JSON documents, resource files and calendar dates to the settings code and reads the
 * outcome from static fields and from built addresses. The tests of the configuration go through
 * Apply, which parses a full set of required members plus the caller's own and hands it to
 * ApplyConfigFile. Because the fields are static, a value set before a call stays visible after
 * it, which several checks rely on.
 */
#include "core/settings/BuildLanguageSign.h"
#include "core/settings/CommonPath.h"
#include "core/settings/ConfigFile.h"
#include "core/settings/GameSetting.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "support/EngineTest.h"

namespace vandrel::test {
namespace {

class SettingsTest : public EngineTest {
protected:
    // A later member replaces one of the required ones.
    static void Apply(const std::string& members)
    {
        const auto document = JsonDocument::Parse(R"({"UseSDK": " TRUE ", "UseInit": false, "ResType": "2",
            "LuaType": 2.0, "UpdateRes": true, "packageResLv": 3, "packageResDownLv": 1, )" +
                                                  members + "}");
        // Upper-casing makes it visible which values pass through the text reader: "cdn" arrives
        // as "CDN". The second function supplies the AES key.
        ApplyConfigFile(document,
                        {[](JsonDocument& file, const std::string& key) { return ToUpper(*file.GetText(key)); },
                         [] { return "key"; }});
    }
};

TEST_F(SettingsTest, TheConfigurationFileIsApplied)
{
    // Set beforehand to show that a null address in the file leaves the present value alone.
    GameSetting::InitDomain = "kept";
    Apply(R"("Channel": 7, "InitDomain": null, "CDNUrl": "cdn")");

    // Blanks and capitals around a boolean written as text do not matter.
    EXPECT_TRUE(GameSetting::UseSDK);
    EXPECT_FALSE(GameSetting::ShowLog);
    // LogLevel is absent from the document, so this is its default.
    EXPECT_EQ(GameSetting::LogLevel, 3);
    EXPECT_EQ(GameSetting::GameName, "");
    // A number is accepted where text is wanted, so 7 becomes "7".
    EXPECT_EQ(GameSetting::Channel, "7");
    EXPECT_EQ(GameSetting::LuaType, GameSetting::LoadLuaEnum::AB);
    // The file gives packageResLv 3 and packageResDownLv 1, and the result is 3.
    EXPECT_EQ(GameSetting::packageDownLv, 3);
    EXPECT_EQ(GameSetting::InitDomain, "kept");
    EXPECT_EQ(GameSetting::CDNUrl, "CDN");
    EXPECT_EQ(GameSetting::ApiAesKey, "key");
}

TEST_F(SettingsTest, AMissingOrUnreadableValueNamesItsKey)
{
    // The text "1" and the number 1 are no booleans, "2.0" as text is no whole number although a
    // bare 2.0 is, 1e30 does not fit, and a Time needs its Days.
    const std::pair<const char*, const char*> cases[] = {
        {R"("UseSDK": "1")", "UseSDK"},       {R"("UpdateRes": null)", "UpdateRes"}, {R"("ShowGM": 1)", "ShowGM"},
        {R"("LogLevel": "2.0")", "LogLevel"}, {R"("ResType": 1e30)", "ResType"},     {R"("Time": "20250101")", "Days"},
    };
    for (const auto& [members, key] : cases)
        EXPECT_THAT([&] { Apply(members); }, FailsWith(key));
}

TEST_F(SettingsTest, TheReviewPeriodEndsAfterWholeDays)
{
    using namespace std::chrono;
    // The clock is set to 23:00 UTC, which would be another date in zones further east. The C
    // library picks up the new TZ at tzset.
    setenv("TZ", "UTC", true);
    tzset();
    // 1 January plus 15 days is 16 January: that day still counts to its end, and the 17th is
    // over.
    for (const auto& [today, isOver] : {std::pair(16, false), std::pair(17, true)}) {
        Time::SetCalendar(sys_days(2025y / 1 / today) + 23h);
        Apply(R"("Time": "20250101", "Days": 15)");
        EXPECT_EQ(GameSetting::IsAuditTimeOut, isOver);
    }
    // There is no 31 February. The date falls back to the earliest one instead of failing or
    // keeping 1 January from the call before.
    Apply(R"("Time": "20250231", "Days": 15)");
    EXPECT_EQ(GameSetting::PackTime.Format("yyyy-MM-dd"), "0001-01-01");
}

TEST_F(SettingsTest, ABlankLanguageSignChangesNothing)
{
    AddResource("BuildLanguageSign.txt", "  Roro \n");
    BuildLanguageSign::ApplyFromResources();
    // False reports that nothing was applied, so the trimmed sign from the resource file stays.
    EXPECT_FALSE(BuildLanguageSign::Apply("   "));
    EXPECT_EQ(GameSetting::LanguageSign, "Roro");
}

TEST_F(SettingsTest, AFileInTheDataFolderGoesBeforeThePackagedOne)
{
    EXPECT_THAT(CommonPath::GetConfigUrl(), testing::MatchesRegex("jar:file:///.*!/assets/config/config.json"));
    WriteFile(folder / "data/config/config.json", "{}");
    EXPECT_EQ(CommonPath::GetConfigUrl(), "file:///" + (folder / "data/config/config.json").string());
}

TEST_F(SettingsTest, AddressesAreBuiltOnceAndEscaped)
{
    for (const char* address : {"http://first", "http://second"}) {
        GameSetting::CDNUrl = address;
        // The second address has no effect, because the path built from the first is kept.
        EXPECT_EQ(CommonPath::ServerPath(), "http://first/Android/");
    }
    // The jar prefix is added when missing and not doubled when present. Slashes and the prefix
    // itself stay unescaped.
    for (const char* path : {"/a+b#c?", "jar:file:///a+b#c?"})
        EXPECT_EQ(CommonPath::ConvertToWWWBuildInPath(path), "jar:file:///a%2Bb%23c%3F");
}

} // namespace
} // namespace vandrel::test
