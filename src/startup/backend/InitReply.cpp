#include "startup/backend/InitReply.h"

#include "core/ciphers/ConfigCrypto.h"
#include "core/settings/CommonPath.h"
#include "core/settings/GameSetting.h"
#include "engine/base/Strings.h"
#include "engine/platform/Prefs.h"

#include <nlohmann/json.hpp>

namespace vandrel {
namespace {

struct Alias {
    const char* missing;
    const char* copiedFrom;
};

// A copy sees the results of those above it.
constexpr Alias kAliases[] = {{"sdkLoginURL", "sdkTicketLoginURL"},
                              {"getZone", "zoneListURL"},
                              {"getServer", "serverListURL"},
                              {"getRoleConfig", "recentRoleListURL"},
                              {"loginComeToGame", "enterGameURL"},
                              {"isUseNewLoginFlow", "useNewLoginFlow"},
                              {"isUseNewServerReq", "isUseNewLoginFlow"},
                              {"recommendServerURL", "getRecommendServer"},
                              {"zoneListURL", "getZone"},
                              {"serverListURL", "getServer"},
                              {"recentRoleListURL", "getRoleConfig"},
                              {"enterGameURL", "loginComeToGame"}};

constexpr std::string_view kReviewSuffix = "_shenhe";

// Each leaves the setting alone when the member is missing or does not parse.
void Take(const JsonDocument& data, const std::string& key, std::string& setting)
{
    setting = data.GetText(key).value_or(setting);
}

void Take(const JsonDocument& data, const std::string& key, int& setting)
{
    setting = ParseNumber<int>(data.GetText(key).value_or("")).value_or(setting);
}

void Take(const JsonDocument& data, const std::string& key, bool& setting)
{
    const std::string word = ToLower(Trim(data.GetText(key).value_or("")));
    if (word == "true" || word == "false")
        setting = word == "true";
}

void ApplySwitches(const JsonDocument& data)
{
    if (const std::optional<std::string> text = data.GetText(CommonPath::GCType)) {
        const std::optional<int> type = ParseNumber<int>(*text);
        GameSetting::GCType = type ? *type : throw Error("the init reply's \"GCType\" is no integer: {}", *text);
    }
    GameSetting::CDNUrl = data.GetText(CommonPath::cdnKey).value_or("");
    Take(data, CommonPath::showlogKey, GameSetting::ShowLog);
    Take(data, CommonPath::showfpsKey, GameSetting::ShowFPS);
    Take(data, CommonPath::showgmKey, GameSetting::ShowGM);
    Take(data, CommonPath::loglevelKey, GameSetting::LogLevel);

    const Json* const reviewed = data.Find(CommonPath::shenheverKey);
    GameSetting::WX_IsAudit = reviewed && Contains(PrintJson(*reviewed), GameSetting::WX_Build_Version);
    Take(data, CommonPath::shenheMiniGameKey, GameSetting::WX_AuditMiniGame);
    Log::Info("WX_Build_Version={}", GameSetting::WX_Build_Version);
}

void EnterTestChannel(const JsonDocument& data)
{
    GameSetting::WX_IsAudit = false;
    GameSetting::WX_IsTempTest = true;
    Take(data, CommonPath::testChannelKey, GameSetting::Channel);
    Take(data, CommonPath::testcdnKey, GameSetting::CDNUrl);
    Prefs::DeleteKey(CommonPath::testChannelKey);
}

void EnterReviewChannel(const JsonDocument& data)
{
    if (!GameSetting::Channel.ends_with(kReviewSuffix))
        GameSetting::Channel += kReviewSuffix;
    Take(data, CommonPath::shenhecdnKey, GameSetting::CDNUrl);
}

void HideSigningKey(Json& node)
{
    if (!node.is_structured())
        return;
    if (node.contains(CommonPath::multiChannelSign))
        node[CommonPath::multiChannelSign] = "***";
    for (Json& child : node)
        HideSigningKey(child);
}

} // namespace

void InitReply::Apply(const Ref<JsonDocument>& data)
{
    ApplyInitCompatMapping(*data);
    GameSetting::RequestedInitData = data;
    ApplySwitches(*data);
    if (Prefs::GetString(CommonPath::testChannelKey) == "true")
        EnterTestChannel(*data);
    else if (GameSetting::WX_IsAudit)
        EnterReviewChannel(*data);
    Log::Info("PostInitCallback CDN:{}", ConfigCrypto::RedactUrl(GameSetting::CDNUrl));
}

void InitReply::ApplyInitCompatMapping(JsonDocument& data)
{
    for (const Alias& alias : kAliases)
        if (const Ref<JsonDocument> value = data.Get(alias.copiedFrom); value && !data.ContainsKey(alias.missing))
            data.Root()[alias.missing] = value->Root();
}

std::string InitReply::WithoutSecrets(const std::string& text)
{
    const size_t secret = text.find(CommonPath::multiChannelSign);
    if (secret == std::string::npos)
        return text;
    try {
        Json reply = ParseJson(text);
        HideSigningKey(reply);
        return PrintJson(reply);
    } catch (const Error&) {
        return text.substr(0, secret);
    }
}

} // namespace vandrel
