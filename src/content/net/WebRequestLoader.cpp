/*
 * Carries one address through its attempts and tells everybody who joined how they ended. Load
 * sends a request and judges the answer, while checkTimeout, called from outside as time passes,
 * watches the same request. Failures and time-outs go first to the automatic retries, then to the
 * retry hook, and otherwise to End, which runs the callbacks, leaves the manager's list and
 * releases the rest. www is the request in flight; emptying it through CloseWWW is what tells a
 * waiting Load and checkTimeout that their attempt is over.
 */
#include "content/net/WebRequestLoader.h"

#include "content/net/WebRequestManager.h"
#include "core/logging/LoggerHelper.h"
#include "core/settings/GameSetting.h"
#include "engine/base/Immortal.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

constexpr int kStatusOk = 200;
constexpr const char* kContentType = "Content-Type";

struct RetryHook {
    Delegate<void(std::string)> openRetryFunc;
};

// Header names are matched without regard to case, as the map itself tells "content-type" from
// "Content-Type"; an empty value counts as missing.
std::string GetContentType(const RequestHeaders& headers)
{
    for (const auto& [name, value] : headers)
        if (EqualsIgnoreCase(name, kContentType) && !value.empty())
            return value;
    return WebRequestLoader::kJsonContentType;
}

} // namespace

void WebRequestLoader::Describe(TypeBuilder<WebRequestLoader>& type)
{
    type.ForScripts()
        .Function("SetRetryFunc", &SetRetryFunc)
        .ReadOnlyField("url", &WebRequestLoader::url)
        .ReadOnlyField("autoRetryCount", &WebRequestLoader::autoRetryCount)
        .ReadOnlyField("isRetry", &WebRequestLoader::isRetry)
        .Property("isTimeOut", &WebRequestLoader::isTimeOut)
        .Method("GetTotalAttemptCount", &WebRequestLoader::GetTotalAttemptCount)
        .Method("GetCurrentAttempt", &WebRequestLoader::GetCurrentAttempt);
}

void WebRequestLoader::SetRetryFunc(Delegate<void(std::string)> func)
{
    Immortal<RetryHook>().openRetryFunc = std::move(func);
}

WebRequestLoader::WebRequestLoader(WebRequestManager& manager, std::string url) : manager(&manager), url(std::move(url))
{
}

void WebRequestLoader::UseForm(Ref<WebForm> form, bool isShowRetryDialog)
{
    requestMethod = form ? "POST" : "GET";
    postForm = std::move(form);
    rawBody.reset();
    requestHeaders.clear();
    isRetry |= isShowRetryDialog;
}

void WebRequestLoader::UseRawBody(const std::string& method, std::optional<std::string> body, RequestHeaders headers)
{
    requestMethod = method.empty() ? "POST" : method;
    postForm = nullptr;
    rawBody = std::move(body);
    requestHeaders = std::move(headers);
}

void WebRequestLoader::EnableBackendRetryPolicy()
{
    useBackendRetryPolicy = true;
    isRetry = false;
    AllowRetries(kBackendRetries);
}

void WebRequestLoader::Join(const RequestCallbacks& callbacks)
{
    succeedCallback.Add(callbacks.succeed);
    errorCallback.Add(callbacks.error);
    timeoutCallback.Add(callbacks.timeout);
    progressCallback.Add(callbacks.progress);
    disposeCallback.Add(callbacks.dispose);
}

Routine WebRequestLoader::Load()
{
    // A callback may drop the last other reference, and the code after it still uses this loader.
    const Ref<WebRequestLoader> keptAlive = this;
    CloseWWW();
    const Ref<WebRequest> request = www = CreateRequest();
    if (useBackendRetryPolicy)
        LoggerHelper::Log(fmt::format("后台请求第{}/{}次开始 url:{} method:{} bodyLength:{}", GetCurrentAttempt(),
                                      GetTotalAttemptCount(), url, request->Method(),
                                      DecodeUtf8(rawBody.value_or("")).size()));
    co_await request->Send();

    if (!request) // released by a retry or by the loader's end
        co_return;
    if (IsRequestSuccess(*request))
        End("成功", "none", [&] { succeedCallback(request); });
    else
        HandleFailure(BuildErrorMessage(*request));
}

void WebRequestLoader::checkTimeout()
{
    if (!www || m_isTimeOut)
        return;
    progressCallback(www->Progress());

    // An answer that arrived during a long frame is not late.
    const double elapsed = Time::Realtime() - requestStartTime;
    // www is tested again because a progress callback may have had the loader removed.
    if (www && !www->IsDone() && static_cast<float>(elapsed) > GameSetting::TimeoutTime)
        HandleTimeout(elapsed);
}

void WebRequestLoader::CloseWWW()
{
    m_isTimeOut = false;
    requestStartTime = Time::Realtime();
    DestroyNow(std::exchange(www, nullptr));
}

// End sets isEnding before its callbacks, so a removal from inside one does nothing here and End
// releases afterwards; a second Dispose does nothing too.
void WebRequestLoader::Dispose()
{
    if (!std::exchange(isEnding, true))
        Release();
}

// The upper bound keeps the added 1 from overflowing. With the backend policy the total is 1 + 3 =
// 4.
int WebRequestLoader::GetTotalAttemptCount() const
{
    return 1 + (useBackendRetryPolicy ? kBackendRetries : std::clamp(initialAutoRetryCount, 0, INT32_MAX - 1));
}

int WebRequestLoader::GetCurrentAttempt() const
{
    // With 4 in total, 3 retries left means attempt 1, and 1 left means attempt 3.
    return std::max(1, GetTotalAttemptCount() - std::max(autoRetryCount, 0));
}

Ref<WebRequest> WebRequestLoader::CreateRequest() const
{
    if (postForm)
        return WebRequest::Post(url, *postForm);

    const bool usesMethod = rawBody || EqualsIgnoreCase(requestMethod, "POST");
    const auto request = MakeRef<WebRequest>(url, usesMethod ? requestMethod : "GET");
    for (const auto& [name, value] : requestHeaders)
        if (!name.empty())
            request->SetHeader(name, value);
    // An empty body still counts as a body, as the optional is tested and not its length. The type
    // is set after the other headers, with JSON where they name none.
    if (rawBody) {
        request->SetBody(*rawBody);
        request->SetHeader(kContentType, GetContentType(requestHeaders));
    }
    return request;
}

bool WebRequestLoader::IsRequestSuccess(const WebRequest& request) const
{
    // With the backend policy a 204 is a failure too, and is reported as "HTTP 204".
    return request.Succeeded() && (!useBackendRetryPolicy || request.Status() == kStatusOk);
}

std::string WebRequestLoader::BuildErrorMessage(const WebRequest& request)
{
    if (request.Status() > 0 && request.Status() != kStatusOk)
        return fmt::format("HTTP {}", request.Status());
    return request.ErrorText().empty() ? "unknown_error" : request.ErrorText();
}

void WebRequestLoader::HandleFailure(const std::string& error)
{
    if (!TryRetryRequest("失败", error) && !TryRetryHook())
        End("失败结束", error, [&] { errorCallback(error); });
}

void WebRequestLoader::HandleTimeout(double elapsed)
{
    m_isTimeOut = true;
    const std::string detail =
        fmt::format("request_timeout elapsed:{:.2f}s timeout:{:.2f}s", elapsed, GameSetting::TimeoutTime);
    if (!TryRetryRequest("超时", detail) && !TryRetryHook())
        End("超时结束", detail, [&] { timeoutCallback(); });
}

bool WebRequestLoader::TryRetryRequest(const char* reason, const std::string& errorDetail)
{
    if (autoRetryCount <= 0)
        return false;
    const float delay = GetRetryDelaySeconds();
    const std::string when = delay > 0 ? fmt::format("{}秒后发起", delay) : "立即发起";
    // Logged before the count falls and the retry starts, since the line reads www and numbers the
    // attempt that failed: 1 of 4 announces 2 of 4.
    LoggerHelper::Log(fmt::format("后台请求第{0}/{1}次{2}，{3}第{4}/{1}次 url:{5} code:{6} result:{7} error:{8}",
                                  GetCurrentAttempt(), GetTotalAttemptCount(), reason, when, GetCurrentAttempt() + 1,
                                  url, www->Status(), NameOf(www->Result()), errorDetail));
    --autoRetryCount;
    manager->retryLoader(url, delay);
    return true;
}

float WebRequestLoader::GetRetryDelaySeconds() const
{
    if (!useBackendRetryPolicy)
        return 0;
    // Reads the count before TryRetryRequest lowers it: with 3, 2 and 1 retries left the index is
    // 0, 1 and 2, so the waits are 0, 3 and 10 seconds.
    return BackendRetryDelaySeconds[std::clamp(initialAutoRetryCount - autoRetryCount, 0, kBackendRetries - 1)];
}

bool WebRequestLoader::TryRetryHook()
{
    const auto& hook = Immortal<RetryHook>().openRetryFunc;
    if (!isRetry || !hook)
        return false;
    // A failed request is finished and let go. One that merely timed out stays in flight while the
    // hook decides, and if it answers, Load goes on and can still succeed.
    if (www->IsDone())
        CloseWWW();
    Guarded([&] { hook(url); });
    return true;
}

void WebRequestLoader::End(const char* how, const std::string& detail, const std::function<void()>& tellCallers)
{
    if (useBackendRetryPolicy)
        LoggerHelper::Log(fmt::format("后台请求第{}/{}次{} url:{} method:{} code:{} result:{} error:{}",
                                      GetCurrentAttempt(), GetTotalAttemptCount(), how, url, www->Method(),
                                      www->Status(), NameOf(www->Result()), detail));
    // From here StartOrJoin no longer joins this loader, so a callback that loads the same address
    // gets a new one.
    isEnding = true;
    tellCallers();
    if (manager)
        manager->Forget(*this);
    Release();
}

// A script may keep the loader, so its functions are let go of here.
void WebRequestLoader::Release()
{
    CloseWWW();
    succeedCallback.Clear();
    errorCallback.Clear();
    timeoutCallback.Clear();
    progressCallback.Clear();
    // Emptied before it is run, so a call back into the loader finds nothing to run twice.
    std::exchange(disposeCallback, {})();
}

} // namespace vandrel
