#include "startup/boot/ChannelStart.h"

#include "core/loading/MainProcess.h"
#include "core/localisation/LangUtilText.h"
#include "core/settings/CommonPath.h"
#include "core/settings/GameSetting.h"
#include "core/system/CommonUtils.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/net/Url.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "startup/backend/InitRequest.h"
#include "startup/boot/GameStart.h"

namespace vandrel {
namespace {

using EnterType = ChannelStart::ChannelEnterType;

std::string InitText(const std::string& key)
{
    return GameSetting::GetInitData(key).value_or("");
}

EnterType ParseEnterType(const std::string& text)
{
    if (const std::optional<int> number = ParseNumber<int>(text))
        return static_cast<EnterType>(*number);
    if (Trim(text) == "Force")
        return EnterType::Force;
    if (Trim(text) != "Normal")
        Log::Error("[WeChatChannel] 未知的进入类型字符串: {}，默认设为 Normal", text);
    return EnterType::Normal;
}

// "channel,end time,enter type"
ChannelStart::VersionInfo ParseVersionInfo(const std::string& text)
{
    const std::vector<std::string> parts = Split(text, ',');
    if (parts.size() <= 2) {
        Log::Error("[WeChatChannel] 版本信息格式错误，无法分割");
        return {};
    }
    return {.channel = parts[0],
            .endTime = parts[1],
            .enterType = ParseEnterType(parts[2]),
            .cdn = GameSetting::GetInitData(CommonPath::multiChannelCDNKey).value_or(GameSetting::CDNUrl)};
}

// Whole seconds in 64 bits, which last beyond 2038.
std::string UnixSeconds()
{
    constexpr int64_t kMillisecondsPerSecond = 1000;
    return std::to_string(Time::UnixMilliseconds() / kMillisecondsPerSecond);
}

Ref<WebForm> BuildUserForm(const std::string& code, const std::string& endTime)
{
    const InitRequest::Members fields = {
        {"appid", InitText("appid")}, {"code", code}, {"time", UnixSeconds()}, {"reg_time", endTime}};
    const Ref<WebForm> form = MakeRef<WebForm>();
    for (const auto& [name, value] : fields)
        form->AddField(name, value);
    const ChannelStart::Parameters parameters(fields.begin(), fields.end());
    form->AddField("sign", ChannelStart::GetWxSign(parameters, InitText(CommonPath::multiChannelSign)));
    return form;
}

bool SaysUserIsNew(const WebRequest& request)
{
    if (!request.Succeeded()) {
        Log::Error("[WeChatChannel] 获取用户信息网络请求失败: {} ({})", request.ErrorText(), request.Status());
        return false;
    }
    Log::Info("[WeChatChannel] 后台返回的用户时间原始数据: {}", request.Text());
    try {
        const Ref<JsonDocument> data = JsonDocument::Parse(request.Text())->Get("data");
        return data && ParseNumber<int>(data->GetText("is_exist").value_or("")) == 0;
    } catch (const Error&) {
        return false;
    }
}

std::string UnescapeQueryText(std::string_view text)
{
    return PercentDecode(ReplaceAll(text, "+", " "));
}

// By value: the callback may replace itself.
void CallIfSet(ChannelStart::Callback callback)
{
    if (callback)
        callback();
}

} // namespace

std::string ChannelStart::VersionInfo::ToString() const
{
    const std::string type = enterType == EnterType::Normal  ? "Normal"
                             : enterType == EnterType::Force ? "Force"
                                                             : std::to_string(static_cast<int>(enterType));
    return fmt::format("[Channel: {}, Time: {}, Type: {}, CDN: {}]", channel, endTime, type, cdn);
}

void ChannelStart::GetUrlParameters()
{
    const std::string_view url = Application::Info().absoluteUrl;
    const size_t mark = url.find('?');
    if (mark == std::string_view::npos)
        return;
    for (const std::string& piece : Split(url.substr(mark + 1), '&'))
        if (const std::vector<std::string> parts = Split(piece, '='); parts.size() == 2)
            GameSetting::UrlParameters[UnescapeQueryText(parts[0])] = UnescapeQueryText(parts[1]);
    for (const auto& [key, value] : GameSetting::UrlParameters)
        Log::Info("URL Parameter: {} = {}", key, value);
}

void ChannelStart::ShowErrorAndQuit(const std::string& message)
{
    MainProcess::ShowNotice(message, LangUtilText::Get("退出游戏"), [] { Application::Quit(); });
}

void ChannelStart::StartWXMiniGame()
{
    Log::Info("Try Load MiniGameScene ");
    Scenes::LoadAsync(GameSetting::WX_AuditMiniGame);
}

void ChannelStart::MultiChannel()
{
    GameStart::Instance->InitGameSDK();
}

void ChannelStart::StartMiniChannelSupport(const Callback& callback)
{
    CallIfSet(callback);
}

void ChannelStart::LoginWx()
{
    Log::Info("[WeChatChannel] 开始微信登录...");
}

void ChannelStart::GetWxChannelVersionList()
{
    Log::Info("[WeChatChannel] 开始解析版本配置字符串: {}", GameSetting::WX_Multi_Channel);
    wxVersion = ParseVersionInfo(GameSetting::WX_Multi_Channel);
    if (wxVersion->enterType == EnterType::Force) {
        Log::Info("[WeChatChannel] 检测到强制进入渠道配置: {}，执行切换。", wxVersion->channel);
        return EnterWXChannel(wxVersion);
    }
    GameStart::Instance->StartRoutine(RequestUserExistence());
}

Routine ChannelStart::RequestUserExistence()
{
    const Ref<WebRequest> request =
        WebRequest::Post(InitText("getWxUserExist"), *BuildUserForm(wxLoginCode, wxVersion->endTime));
    co_await request->Send();

    // A malformed setting names no channel, and moving there would leave the client without a content address.
    if (SaysUserIsNew(*request) && !wxVersion->channel.empty())
        EnterWXChannel(wxVersion);
    else
        CallIfSet(wxChannelCallback);
}

void ChannelStart::EnterWXChannel(const std::optional<VersionInfo>& info)
{
    if (!info)
        return;
    Log::Info("[WeChatChannel] >>> 切换渠道执行 <<< 目标渠道: {}, CDN: {}", info->channel, info->cdn);
    GameSetting::Channel = info->channel;
    GameSetting::CDNUrl = info->cdn;
    CallIfSet(wxChannelCallback);
}

std::string ChannelStart::GetWxSign(const std::optional<Parameters>& parameters, const std::string& apiKey)
{
    if (!parameters || apiKey.empty())
        return "";
    std::vector<std::string> pairs;
    for (const auto& [key, value] : *parameters)
        pairs.emplace_back(Trim(fmt::format("{}={}", key, value)));
    return CommonUtils::md5(Join(pairs, "&") + "|" + apiKey);
}

} // namespace vandrel
