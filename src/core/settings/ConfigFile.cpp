#include "core/settings/ConfigFile.h"

#include "core/settings/GameSetting.h"
#include "engine/base/Strings.h"

namespace vandrel {
namespace {

class ConfigReader {
public:
    ConfigReader(JsonDocument& document, const ConfigSecrets& secrets) : document(document), secrets(secrets) {}

    bool Has(const char* key) const { return document.ContainsKey(key); }

    std::string Text(const char* key, const std::string& fallback = "") const
    {
        return document.GetText(key).value_or(fallback);
    }

    std::string Address(const char* key, const std::string& fallback) const
    {
        return Has(key) ? secrets.readAddress(document, key) : fallback;
    }

    // Without a fallback the key is required.
    bool Boolean(const char* key, std::optional<bool> fallback = {}) const
    {
        if (fallback && !Has(key))
            return *fallback;
        const std::string word = ToLower(Trim(Text(key)));
        if (word != "true" && word != "false")
            throw Error("the configuration's \"{}\" must be true or false", key);
        return word == "true";
    }

    int Integer(const char* key, std::optional<int> fallback = {}) const
    {
        if (fallback && !Has(key))
            return *fallback;
        std::string text = Text(key);
        if (text.ends_with(".0") && document.Get(key)->ToJson() == text) // a JSON number may be written 2.0
            text.resize(text.size() - 2);
        if (const std::optional<int> number = ParseNumber<int>(text))
            return *number;
        throw Error("the configuration's \"{}\" must be an integer", key);
    }

private:
    JsonDocument& document;
    const ConfigSecrets& secrets;
};

void ApplyNamesAndSwitches(const ConfigReader& config)
{
    GameSetting::GameName = config.Text("GameName");
    GameSetting::Channel = config.Text("Channel");
    GameSetting::DevelopEnv = config.Text("DevelopEnv");
    GameSetting::LocalEnv = config.Text("LocalEnv");
    GameSetting::UseSDK = config.Boolean("UseSDK");
    GameSetting::UseInit = config.Boolean("UseInit");
    GameSetting::ShowLog = config.Boolean("ShowLog", false);
    GameSetting::ShowFPS = config.Boolean("ShowFPS", false);
    GameSetting::ShowGM = config.Boolean("ShowGM", false);
    GameSetting::ResType = static_cast<GameSetting::LoadResEnum>(config.Integer("ResType"));
    GameSetting::LuaType = static_cast<GameSetting::LoadLuaEnum>(config.Integer("LuaType"));
    GameSetting::UpdateRes = config.Boolean("UpdateRes");
}

void ApplyAddresses(const ConfigReader& config)
{
    GameSetting::InitDomain = config.Address("InitDomain", GameSetting::InitDomain);
    GameSetting::CDNUrl = config.Address("CDNUrl", GameSetting::CDNUrl);
    GameSetting::InitIP = config.Address("InitIP", GameSetting::InitIP);
}

void ApplyLevels(const ConfigReader& config)
{
    GameSetting::LogLevel = config.Integer("LogLevel", GameSetting::LogLevel);
    GameSetting::packageLv = config.Integer("packageResLv");
    GameSetting::packageDownLv = std::max(config.Integer("packageResDownLv"), GameSetting::packageLv);
}

void ApplyReviewSettings(const ConfigReader& config)
{
    GameSetting::InitAuditDomain = config.Address("InitAuditDomain", GameSetting::InitAuditDomain);
    GameSetting::Time = config.Text("Time", GameSetting::Time);
    GameSetting::MiniGame = config.Boolean("MiniGame", GameSetting::MiniGame);
    GameSetting::SaveData = config.Boolean("SaveData", GameSetting::SaveData);
    if (!config.Has("Time"))
        return;
    GameSetting::PackTime = LocalTime::ParseDate(GameSetting::Time).value_or(LocalTime());
    GameSetting::AuditDay = config.Integer("Days");
    if (GameSetting::AuditDay < LocalTime::Now().WholeDaysSince(GameSetting::PackTime))
        GameSetting::IsAuditTimeOut = true;
}

} // namespace

void ApplyConfigFile(const Ref<JsonDocument>& document, const ConfigSecrets& secrets)
{
    GameSetting::GameSettingData = document;
    const ConfigReader config(*document, secrets);
    ApplyNamesAndSwitches(config);
    ApplyAddresses(config);
    GameSetting::ApiAesKey = secrets.apiKey();
    ApplyLevels(config);
    ApplyReviewSettings(config);
}

} // namespace vandrel
