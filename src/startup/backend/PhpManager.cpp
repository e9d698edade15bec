#include "startup/backend/PhpManager.h"

#include "content/net/GameVersionManager.h"
#include "content/net/WebRequestManager.h"
#include "core/ciphers/AesCryptoUtil.h"
#include "core/ciphers/ConfigCrypto.h"
#include "core/loading/MainProcess.h"
#include "core/localisation/LangUtilText.h"
#include "core/settings/GameSetting.h"
#include "core/system/Guid.h"
#include "engine/base/Strings.h"
#include "engine/platform/Application.h"
#include "startup/backend/InitReply.h"
#include "startup/backend/InitRequest.h"
#include "startup/backend/LoadingPictures.h"

namespace vandrel {
namespace {

constexpr int kDialogRetries = 2;

// A copy runs, since a callback may well replace itself.
template <class... Args>
void CallIfGiven(std::function<void(Args...)> callback, std::type_identity_t<Args>... args)
{
    if (callback)
        callback(args...);
}

RequestCallbacks Relay(const char* requestName, const PhpManager::Receivers& to)
{
    const auto succeed = [to](const Ref<WebRequest>& request) { CallIfGiven(to.nativeFunc, request->Text()); };
    const auto error = [to, requestName](const std::string& text) {
        Log::Error("{} error :{}", requestName, text);
        CallIfGiven(to.errorCallback, text);
    };
    const auto timeout = [to, requestName] {
        Log::Info("{} timeOUt", requestName);
        CallIfGiven(to.timeoutCallback);
    };
    return {succeed, error, timeout, to.progressCallback, to.disposeCallback};
}

std::string GetHeaderValue(const RequestHeaders& headers, std::string_view key)
{
    const auto found = std::ranges::find_if(headers, [&](const auto& one) { return EqualsIgnoreCase(one.first, key); });
    return found == headers.end() ? "" : found->second;
}

bool ShouldUseAesRequest(const RequestHeaders& headers)
{
    return EqualsIgnoreCase(GetHeaderValue(headers, InitRequest::kEncryptionHeader), "AES");
}

std::string FormatHeadersForLog(const RequestHeaders& headers)
{
    return InitRequest::BuildJsonBody({headers.begin(), headers.end()});
}

std::string TrimForLog(std::string_view text)
{
    constexpr size_t kMaxLength = 160;
    const std::u32string characters = DecodeUtf8(text);
    return characters.size() > kMaxLength ? EncodeUtf8(characters.substr(0, kMaxLength)) + "..." : std::string(text);
}

// One exchange in the transport format that its headers announce.
struct ApiExchange {
    std::string BuildRequestBodyText(const std::string& body) const
    {
        const std::string sent =
            UsesAes() ? AesCryptoUtil::EncryptToTransportString(body, GameSetting::ApiAesKey) : body;
        Log::Info("PostNewApiRaw(debug) url:{} trace:{} useAes:{} headers:{} plainBody:{} requestBodyPrefix:{}", url,
                  Trace(), BoolText(UsesAes()), FormatHeadersForLog(headers), TrimForLog(body), TrimForLog(sent));
        return sent;
    }

    std::string TryDecodeResponseBody(const std::string& reply) const
    {
        Log::Info("PostNewApiRaw(response) url:{} trace:{} useAes:{} responsePrefix:{}", url, Trace(),
                  BoolText(UsesAes()), TrimForLog(InitReply::WithoutSecrets(reply)));
        if (!UsesAes())
            return reply;
        const std::string decoded = AesCryptoUtil::DecryptFromTransportString(reply, GameSetting::ApiAesKey);
        Log::Info("PostNewApiRaw(decoded) url:{} trace:{} decodedPrefix:{}", url, Trace(),
                  TrimForLog(InitReply::WithoutSecrets(decoded)));
        return decoded;
    }

    void Fail(const char* prefix, const std::exception& failure) const
    {
        const std::string text = fmt::format("{}. url:{} trace:{} headers:{} error:{}", prefix, url, Trace(),
                                             FormatHeadersForLog(headers), failure.what());
        Log::Error("{}", text);
        CallIfGiven(errorCallback, text);
    }

    bool UsesAes() const { return ShouldUseAesRequest(headers); }
    std::string Trace() const { return GetHeaderValue(headers, InitRequest::kTraceHeader); }

    std::string url;
    RequestHeaders headers;
    std::function<void(const std::string&)> errorCallback;
};

} // namespace

Ref<PhpManager> PhpManager::Instance()
{
    if (!m_instance)
        m_instance = SceneObject::New("PhpManager")->AddComponent<PhpManager>();
    return m_instance;
}

void PhpManager::OnCreate()
{
    GetSceneObject()->KeepAcrossScenes();
}

void PhpManager::PostInit(const std::string& initDomain, std::function<void()> callback,
                          std::function<void()> timeoutHandle, std::function<void(const std::string&)> errorHandle)
{
    initCallbak = std::move(callback);
    errorCallbak = errorHandle;
    Receivers receivers{.nativeFunc = [self = Ref(this)](const std::string& reply) { self->PostInitCallback(reply); },
                        .timeoutCallback = std::move(timeoutHandle),
                        .errorCallback = std::move(errorHandle)};

    GameSetting::UseApiAes = ToLower(initDomain).ends_with("v2");
    if (GameSetting::UseApiAes)
        PostInitJson(initDomain, std::move(receivers));
    else
        PostInitForm(initDomain, std::move(receivers));
}

void PhpManager::PostInitForm(const std::string& url, Receivers receivers)
{
    Log::Info("PostInit:{} args: Channel:{} GameSetting.Language:{} system:{} env:{} verstionCode:{}",
              ConfigCrypto::RedactUrl(url), GameSetting::Channel, GameSetting::Language, GameSetting::OS,
              GameSetting::DevelopEnv, GameVersionManager::updateVersion->versionCode);
    receivers.nativeFunc = [to = receivers](const std::string& reply) {
        try {
            to.nativeFunc(reply);
        } catch (const std::exception& failure) {
            CallIfGiven(to.errorCallback, failure.what());
        }
    };
    PostURLNew(url, InitRequest::BuildInitForm(InitRequest::GetUnixTimestamp()), std::move(receivers));
}

void PhpManager::PostInitJson(const std::string& url, Receivers receivers)
{
    const std::string requestTime = InitRequest::GetUnixTimestamp();
    const std::string traceId = NewGuidDigits();
    const InitRequest::Members body = InitRequest::BuildInitBody(requestTime);
    const std::string json = InitRequest::BuildJsonBody(body);
    const RequestHeaders headers = InitRequest::BuildNewApiHeaders(body, requestTime, NewGuidDigits(), traceId);
    Log::Info("PostInit(new):{} body:{} traceId:{} useAesRequest:{}", ConfigCrypto::RedactUrl(url), json, traceId,
              BoolText(ShouldUseAesRequest(headers)));
    PostNewApiRaw(url, "POST", json, headers, std::move(receivers));
}

void PhpManager::PostInitCallback(const std::string& jsonData)
{
    if (jsonData.empty())
        return CallIfGiven(errorCallbak, "获取初始化数据失败，请重登游戏尝试！");
    Log::Info("postInitCallback received");

    Ref<JsonDocument> data;
    try {
        data = JsonDocument::Parse(jsonData)->Get("data");
    } catch (const Error&) {
        return MainProcess::ShowNotice(LangUtilText::Get("解析初始化数据失败，请重登游戏尝试！"),
                                       LangUtilText::Get("退出游戏"), [] { Application::Quit(); });
    }
    Log::Info("postInitCallback data: {}", data ? InitReply::WithoutSecrets(data->ToJson()) : "null");
    if (!data || !data->IsObject())
        throw Error("the init reply has no \"data\" object");

    InitReply::Apply(data);
    CallIfGiven(initCallbak);
    if (GameSetting::UseInit)
        StartRoutine(LoadingPictures::GetLoadingPicture());
}

void PhpManager::PostNewApiRaw(const std::string& url, const std::string& method, const std::string& rawBody,
                               const RequestHeaders& headers, Receivers receivers)
{
    const ApiExchange exchange{url, headers, receivers.errorCallback};
    std::string body;
    try {
        body = exchange.BuildRequestBodyText(rawBody);
    } catch (const std::exception& failure) {
        return exchange.Fail("AES request encode failed", failure);
    }
    receivers.nativeFunc = [exchange, nativeFunc = receivers.nativeFunc](const std::string& reply) {
        try {
            CallIfGiven(nativeFunc, exchange.TryDecodeResponseBody(reply));
        } catch (const std::exception& failure) {
            exchange.Fail("AES response decode failed", failure);
        }
    };
    PostRawURLNew(url, method, std::move(body), headers, receivers);
}

void PhpManager::PostRawURLNew(const std::string& url, const std::string& method, std::string rawBody,
                               RequestHeaders headers, const Receivers& receivers)
{
    WebRequestManager::Instance()->loadRaw(url, method, std::move(rawBody), std::move(headers),
                                           Relay("PostRawURLNew", receivers));
}

void PhpManager::PostURLNew(const std::string& url, Ref<WebForm> postForm, Receivers receivers, bool isShowRetryDialog,
                            int autoRetryCount)
{
    receivers.progressCallback = nullptr;
    WebRequestManager::Instance()->load(url, std::move(postForm), Relay("PostURLNew", receivers), isShowRetryDialog,
                                        autoRetryCount);
}

void PhpManager::PostURL(const std::string& url, Ref<WebForm> postForm, const Receivers& receivers)
{
    WebRequestManager::Instance()->load(url, std::move(postForm), Relay("PostURL", receivers), true, kDialogRetries);
}

void PhpManager::PostURLLua(const std::string& url, Ref<WebForm> postForm, ScriptFunction successLua,
                            ScriptFunction timeoutCallback, ScriptFunction errorCallback)
{
    const Receivers scripts{
        .nativeFunc = successLua, .timeoutCallback = timeoutCallback, .errorCallback = errorCallback};
    WebRequestManager::Instance()->load(url, std::move(postForm), Relay("PostURLLua", scripts), true, kDialogRetries);
}

} // namespace vandrel
