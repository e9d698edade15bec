/*
 * Keeps one loader for an address and lets later calls join it while it is under way, so two loads
 * of the same address share one request and its answer. load and loadRaw meet in StartOrJoin,
 * which finds or makes the loader, configures it, adds the callbacks and starts it if new. The
 * loader calls back into retryLoader and Forget, and the fixed update drives its time-outs.
 * Callbacks may change the list while it is being walked, so the walks use a list set apart.
 */
#include "content/net/WebRequestManager.h"

#include "core/json/JsonDocument.h"
#include "core/keys/BuildWatermark.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

#include <ranges>

namespace vandrel {
namespace {

// Scripts give the callbacks one by one.
using Succeed = RequestCallbacks::Succeed;
using Fail = RequestCallbacks::Fail;
using Notify = RequestCallbacks::Notify;
using Progress = RequestCallbacks::Progress;
using OptionalText = std::optional<std::string>;

void LoadForm(WebRequestManager& manager, const std::string& url, Ref<WebForm> postForm, Succeed succeed, Fail error,
              Notify timeout, Progress progress, bool isShowRetryDialog, int autoRetryCount, Notify dispose)
{
    manager.load(url, postForm, {succeed, error, timeout, progress, dispose}, isShowRetryDialog, autoRetryCount);
}

void LoadWithoutForm(WebRequestManager& manager, const std::string& url, Succeed succeed, Fail error, Notify timeout,
                     Progress progress, bool isShowRetryDialog, int autoRetryCount)
{
    manager.load(url, nullptr, {succeed, error, timeout, progress}, isShowRetryDialog, autoRetryCount);
}

void LoadRaw(WebRequestManager& manager, const std::string& url, const std::string& method, OptionalText rawBody,
             RequestHeaders headers, Succeed succeed, Fail error, Notify timeout, Progress progress,
             bool /*isShowRetryDialog*/, int /*autoRetryCount*/, Notify dispose)
{
    // The retry arguments are accepted and dropped, because loadRaw puts the backend policy in
    // their place.
    manager.loadRaw(url, method, std::move(rawBody), std::move(headers), {succeed, error, timeout, progress, dispose});
}

void LoadRawWithJsonHeaders(WebRequestManager& manager, const std::string& url, const std::string& method,
                            OptionalText rawBody, const std::string& headersJson, Succeed succeed, Fail error,
                            Notify timeout, Progress progress)
{
    manager.loadRaw(url, method, std::move(rawBody), WebRequestManager::ParseHeaders(headersJson),
                    {succeed, error, timeout, progress});
}

} // namespace

void WebRequestManager::Describe(TypeBuilder<WebRequestManager>& type)
{
    constexpr auto none = nullptr;
    // The values after each function stand for its last parameters: LoadForm needs just the
    // address, LoadWithoutForm the address and the succeed callback.
    type.ForScripts()
        .StaticProperty("Instance", &Instance)
        .Method("load", &LoadForm, none, none, none, none, none, false, 0, none)
        .Method("load", &LoadWithoutForm, none, none, none, false, 0)
        .Method("luaLoad", &LoadForm, none, none, none, none, none, false, 0, none)
        .Method("loadRaw", &LoadRaw, none, none, none, none, none, false, 0, none)
        .Method("luaLoadRaw", &LoadRawWithJsonHeaders, none, none, none, none, none)
        .Method("removeLoader", &WebRequestManager::removeLoader)
        .Method("retryLoader", &WebRequestManager::retryLoader, 0.f)
        .Method("GetLoader", &WebRequestManager::GetLoader);
}

Ref<WebRequestManager> WebRequestManager::Instance()
{
    constexpr const char* kObjectName = "WebRequestManager";
    if (!m_instance) {
        const Ref<SceneObject> found = SceneObject::Find(kObjectName);
        m_instance = (found ? found : SceneObject::New(kObjectName))->GetOrAddComponent<WebRequestManager>();
    }
    return m_instance;
}

void WebRequestManager::load(const std::string& url, Ref<WebForm> postForm, const RequestCallbacks& callbacks,
                             bool isShowRetryDialog, int autoRetryCount)
{
    StartOrJoin(url, callbacks, autoRetryCount,
                [&](WebRequestLoader& loader) { loader.UseForm(std::move(postForm), isShowRetryDialog); });
}

void WebRequestManager::loadRaw(const std::string& url, const std::string& method, std::optional<std::string> rawBody,
                                RequestHeaders headers, const RequestCallbacks& callbacks)
{
    StartOrJoin(url, callbacks, 0, [&](WebRequestLoader& loader) {
        loader.UseRawBody(method, std::move(rawBody), std::move(headers));
        loader.EnableBackendRetryPolicy();
    });
}

void WebRequestManager::removeLoader(const std::string& url)
{
    if (const Ref<WebRequestLoader> loader = Find(url)) {
        // Taken off the list before Dispose runs the dispose callbacks, so one of them may load
        // the same address with a new loader.
        Forget(*loader);
        loader->Dispose();
    }
}

void WebRequestManager::retryLoader(const std::string& url, float delaySeconds)
{
    // A loader whose final callbacks are running is not started again.
    if (const Ref<WebRequestLoader> loader = Find(url); loader && !loader->IsEnding())
        StartRoutine(Retry(loader, delaySeconds));
}

Ref<WebRequestLoader> WebRequestManager::GetLoader(const std::string& url) const
{
    if (const Ref<WebRequestLoader> loader = Find(url))
        return loader;
    throw Error("the key is missing: there is no loader for {}", url);
}

RequestHeaders WebRequestManager::ParseHeaders(const std::string& headersJson)
{
    RequestHeaders headers;
    if (headersJson.empty())
        return headers;
    const Ref<JsonDocument> document = JsonDocument::Parse(headersJson);
    // A name without a text value is left out.
    for (const std::string& name : document->Keys())
        if (const OptionalText value = document->GetText(name))
            headers[name] = *value;
    return headers;
}

void WebRequestManager::OnCreate()
{
    GetSceneObject()->KeepAcrossScenes();
    BuildWatermark::Touch();
}

void WebRequestManager::OnFixedUpdate()
{
    // Time-out and progress callbacks can add or remove loaders, so a copy is walked. Its Refs
    // keep a removed loader alive; with its request released, checkTimeout returns at once.
    const std::vector<Ref<WebRequestLoader>> loaders = m_WebRequestLoaderList;
    for (const Ref<WebRequestLoader>& loader : loaders | std::views::reverse)
        loader->checkTimeout();
}

void WebRequestManager::OnDestroy()
{
    // The list is emptied first, so a dispose callback that calls removeLoader cannot disturb the
    // walk.
    for (const Ref<WebRequestLoader>& loader : std::exchange(m_WebRequestLoaderList, {}))
        loader->Dispose();
}

Ref<WebRequestLoader> WebRequestManager::Find(const std::string& url) const
{
    const auto found = std::ranges::find(m_WebRequestLoaderList, url, &WebRequestLoader::Address);
    return found == m_WebRequestLoaderList.end() ? nullptr : *found;
}

void WebRequestManager::StartOrJoin(const std::string& url, const RequestCallbacks& callbacks, int autoRetryCount,
                                    const std::function<void(WebRequestLoader&)>& configure)
{
    Ref<WebRequestLoader> loader = Find(url);
    // An ending loader is about to release its callbacks, so joining it would lose the new ones.
    const bool isNew = !loader || loader->IsEnding();
    if (isNew) {
        std::erase(m_WebRequestLoaderList, loader);
        loader = m_WebRequestLoaderList.emplace_back(MakeRef<WebRequestLoader>(*this, url));
        loader->AllowRetries(autoRetryCount);
    }
    // Runs for a joining call as well: the request in flight stays as it is, and the next attempt
    // sends what the latest caller gave.
    configure(*loader);
    loader->Join(callbacks);
    // Started after Join, so the callbacks are in place even if the attempt ends at once.
    if (isNew)
        StartRoutine(loader->Load());
}

void WebRequestManager::Forget(const WebRequestLoader& loader)
{
    // Compares the loader object and not its url, so an ending loader does not take its successor
    // for the same url off the list.
    std::erase(m_WebRequestLoaderList, &loader);
}

Routine WebRequestManager::Retry(Ref<WebRequestLoader> loader, float delaySeconds)
{
    // Empties www, which stops the time-out check during the wait; Load starts the clock anew
    // afterwards.
    loader->CloseWWW();
    if (delaySeconds > 0)
        co_await WaitRealSeconds(delaySeconds);
    // The loader may have been removed during the wait.
    if (!loader->IsEnding())
        co_await loader->Load();
}

} // namespace vandrel
