// Runs the client's and the scripts' requests, one loader for each address: a request for an address that is still in
// flight joins the first, and both get its result.
#pragma once

#include "content/net/WebRequestLoader.h"
#include "engine/scene/Component.h"

namespace vandrel {

class WebRequestManager : public Component {
public:
    static void Describe(TypeBuilder<WebRequestManager>& type);
    static Ref<WebRequestManager> Instance();

    // A form POST or, without a form, a GET. It is retried at once, as often as the first caller allowed.
    void load(const std::string& url, Ref<WebForm> postForm, const RequestCallbacks& callbacks,
              bool isShowRetryDialog = false, int autoRetryCount = 0);

    // Under the back-end policy: four attempts, 0, 3 and 10 seconds apart, and only status 200 is a success.
    void loadRaw(const std::string& url, const std::string& method, std::optional<std::string> rawBody,
                 RequestHeaders headers, const RequestCallbacks& callbacks);

    // Both do nothing for an address without a loader.
    void removeLoader(const std::string& url);
    void retryLoader(const std::string& url, float delaySeconds);

    // Throws for an address without a loader.
    Ref<WebRequestLoader> GetLoader(const std::string& url) const;

    // The members of a JSON object as texts. Throws for a text that is neither empty nor JSON.
    static RequestHeaders ParseHeaders(const std::string& headersJson);

private:
    friend class WebRequestLoader;

    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

    Ref<WebRequestLoader> Find(const std::string& url) const;
    void StartOrJoin(const std::string& url, const RequestCallbacks& callbacks, int autoRetryCount,
                     const std::function<void(WebRequestLoader&)>& configure);
    void Forget(const WebRequestLoader& loader);
    Routine Retry(Ref<WebRequestLoader> loader, float delaySeconds);

    static inline Ref<WebRequestManager> m_instance;

    std::vector<Ref<WebRequestLoader>> m_WebRequestLoaderList; // in order of creation
};

} // namespace vandrel
