// The client of the game's web back-end: the init request, and general POSTs over the request manager.
#pragma once

#include "content/net/WebRequestLoader.h"
#include "engine/scene/Component.h"
#include "engine/script/ScriptReference.h"

namespace vandrel {

class PhpManager : public Component {
public:
    using HTTPCallBack = std::function<void(const std::string& replyText)>;

    // Who hears of a request. Any of them may be left out.
    struct Receivers {
        HTTPCallBack nativeFunc;
        std::function<void()> timeoutCallback;
        std::function<void(const std::string& error)> errorCallback;
        std::function<void(float)> progressCallback;
        std::function<void()> disposeCallback;
    };

    static Ref<PhpManager> Instance();

    // For the sake of the call to Instance.
    void Init() const {}

    // An address that ends in "v2" gets the signed and encrypted JSON form, any other the older form. `callback` runs
    // once the reply is in GameSetting. A reply that is not JSON calls nobody: it ends in a notice that quits.
    void PostInit(const std::string& initDomain, std::function<void()> callback, std::function<void()> timeoutHandle,
                  std::function<void(const std::string&)> errorHandle);

    // Throws when the reply cannot be applied.
    void PostInitCallback(const std::string& jsonData);

    // Speaks the AES transport when the headers announce it. What `nativeFunc` throws goes to `errorCallback`.
    static void PostNewApiRaw(const std::string& url, const std::string& method, const std::string& rawBody,
                              const RequestHeaders& headers, Receivers receivers);
    static void PostRawURLNew(const std::string& url, const std::string& method, std::string rawBody,
                              RequestHeaders headers, const Receivers& receivers);
    static void PostURLNew(const std::string& url, Ref<WebForm> postForm, Receivers receivers,
                           bool isShowRetryDialog = false, int autoRetryCount = 0);

    // These two retry twice, and then offer the retry dialog.
    static void PostURL(const std::string& url, Ref<WebForm> postForm, const Receivers& receivers);
    static void PostURLLua(const std::string& url, Ref<WebForm> postForm, ScriptFunction successLua,
                           ScriptFunction timeoutCallback, ScriptFunction errorCallback);

private:
    void OnCreate() override;

    static void PostInitForm(const std::string& url, Receivers receivers);
    static void PostInitJson(const std::string& url, Receivers receivers);

    static inline Ref<PhpManager> m_instance;

    std::function<void()> initCallbak;
    std::function<void(const std::string&)> errorCallbak;
};

} // namespace vandrel
