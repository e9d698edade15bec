#include "startup/backend/InitRequest.h"

#include "content/net/GameVersionManager.h"
#include "core/sdk/SDKManager.h"
#include "core/settings/GameSetting.h"
#include "core/system/CommonUtils.h"
#include "engine/base/Strings.h"
#include "engine/platform/SystemInfo.h"

namespace vandrel {
namespace {

std::string VersionCode()
{
    return std::to_string(GameVersionManager::updateVersion->versionCode);
}

} // namespace

Ref<WebForm> InitRequest::BuildInitForm(const std::string& requestTime)
{
    const Ref<WebForm> form = MakeRef<WebForm>();
    form->AddField("time", requestTime);
    form->AddField("sign", Sign(requestTime));
    form->AddField("channel", GameSetting::Channel);
    form->AddField("language", GameSetting::Language);
    form->AddField("verstionCode", VersionCode());
    form->AddField("sSign", GameSetting::sSign);
    form->AddField("env", GameSetting::DevelopEnv);
    form->AddField("system", GameSetting::OS);
    return form;
}

InitRequest::Members InitRequest::BuildInitBody(const std::string& requestTime)
{
    return {{"time", requestTime},
            {"sign", Sign(requestTime)},
            {"channel", GameSetting::Channel},
            {"language", GameSetting::Language},
            {"system", GameSetting::OS},
            {"uuid", GetInitDeviceUuid()},
            {"verstionCode", VersionCode()},
            {"sSign", GameSetting::sSign},
            {"env", GameSetting::DevelopEnv}};
}

std::string InitRequest::BuildJsonBody(const Members& body)
{
    std::vector<std::string> members;
    for (const auto& [key, value] : body)
        members.push_back(ToJsonText(key) + ":" + ToJsonText(value));
    return "{" + Join(members, ", ") + "}";
}

RequestHeaders InitRequest::BuildNewApiHeaders(const Members& body, const std::string& requestTime,
                                               const std::string& nonce, const std::string& traceId)
{
    RequestHeaders headers{{"Content-Type", WebRequestLoader::kJsonContentType},
                           {"X-Time", requestTime},
                           {"X-Nonce", nonce},
                           {kTraceHeader, traceId},
                           {"X-Sign", BuildInitSign(body, requestTime, nonce, GameSetting::ApiTicket)}};
    if (GameSetting::UseApiAes)
        headers[kEncryptionHeader] = "AES";
    return headers;
}

std::string InitRequest::BuildInitSign(Members body, const std::string& requestTime, const std::string& nonce,
                                       const std::string& ticket)
{
    body.emplace_back("X-Time", requestTime);
    body.emplace_back("X-Nonce", nonce);
    std::ranges::sort(body);
    std::string text;
    for (const auto& [key, value] : body)
        text += key + "=" + value + "&";
    return CommonUtils::md5(text + ticket);
}

std::string InitRequest::Sign(const std::string& text)
{
    return CommonUtils::md5(text + BuildSettings::Get("ApiTicket"));
}

std::string InitRequest::GetUnixTimestamp()
{
    return std::to_string(static_cast<int32_t>(Time::UnixMilliseconds() / 1000));
}

std::string InitRequest::GetInitDeviceUuid()
{
    const std::string uuid = SDKManager::Instance()->GetDeviceUUID();
    return uuid.empty() ? SystemInfo::DeviceIdentifier() : uuid;
}

} // namespace vandrel
