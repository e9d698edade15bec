// The attempts at one address, with their time-out and retries, on behalf of everybody who asked for it.
#pragma once

#include "engine/net/WebRequest.h"

#include <map>

namespace vandrel {

class WebRequestManager;

using RequestHeaders = std::map<std::string, std::string>;

// Any of them may be left out.
struct RequestCallbacks {
    using Succeed = Delegate<void(Ref<WebRequest>)>;
    using Fail = Delegate<void(std::string)>;
    using Progress = Delegate<void(float)>;
    using Notify = Delegate<void()>;

    Succeed succeed; // the request is destroyed once all of these have run
    Fail error;
    Notify timeout;
    Progress progress;
    Notify dispose;
};

class WebRequestLoader : public RefCounted {
public:
    static constexpr const char* kJsonContentType = "application/json; charset=utf-8";

    static void Describe(TypeBuilder<WebRequestLoader>& type);

    // The retry hook gets the address, and answers with the manager's retryLoader or removeLoader.
    static void SetRetryFunc(Delegate<void(std::string)> func);

    WebRequestLoader(WebRequestManager& manager, std::string url);

    // What is to be sent, from the next attempt on.
    void UseForm(Ref<WebForm> form, bool isShowRetryDialog);
    void UseRawBody(const std::string& method, std::optional<std::string> body, RequestHeaders headers);
    void AllowRetries(int count) { autoRetryCount = initialAutoRetryCount = count; }
    void EnableBackendRetryPolicy();
    void Join(const RequestCallbacks& callbacks);

    // One attempt.
    Routine Load();
    void checkTimeout();

    // Releases the request in flight and restarts the attempt's clock.
    void CloseWWW();

    // Ends the loader, unless its final callbacks are running: then it ends after them.
    void Dispose();

    const std::string& Address() const { return url; }
    bool IsEnding() const { return isEnding; }
    bool isTimeOut() const { return m_isTimeOut; }
    int GetTotalAttemptCount() const;
    int GetCurrentAttempt() const;

private:
    static constexpr float BackendRetryDelaySeconds[] = {0, 3, 10};
    static constexpr int kBackendRetries = std::size(BackendRetryDelaySeconds);

    Ref<WebRequest> CreateRequest() const;
    bool IsRequestSuccess(const WebRequest& request) const;
    static std::string BuildErrorMessage(const WebRequest& request);
    void HandleFailure(const std::string& error);
    void HandleTimeout(double elapsed);
    bool TryRetryRequest(const char* reason, const std::string& errorDetail);
    float GetRetryDelaySeconds() const;
    bool TryRetryHook();
    void End(const char* how, const std::string& detail, const std::function<void()>& tellCallers);
    void Release();

    Ref<WebRequestManager> manager;
    std::string url;
    std::string requestMethod = "GET";
    Ref<WebForm> postForm;
    std::optional<std::string> rawBody;
    RequestHeaders requestHeaders;

    int autoRetryCount = 0;
    int initialAutoRetryCount = 0;
    bool useBackendRetryPolicy = false;
    bool isRetry = false; // the last failure goes to the retry hook

    Ref<WebRequest> www;
    double requestStartTime = 0;
    bool m_isTimeOut = false;
    bool isEnding = false;

    Event<Ref<WebRequest>> succeedCallback;
    Event<std::string> errorCallback;
    Event<> timeoutCallback;
    Event<float> progressCallback;
    Event<> disposeCallback;
};

} // namespace vandrel
