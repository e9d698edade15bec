// The script host of a shipped game. It takes the scripts from bundles in two stages, core and launcher before Main,
// configuration and modules when the scripts ask, and offers to try again when one of them fails.
#pragma once

#include "content/package/loading/HandleBase.h"
#include "core/scripting/LuaClient.h"

namespace vandrel {

class LuaMgr : public LuaClient {
public:
    // Puts the host on the persistent object "LuaRoot", which starts it.
    static void StartLua();

    // The version of the configuration bundle of GameSetting::Language; "" for a language without one.
    static std::string GetConfigVersion();

    // A later call takes the place of one that is still loading.
    void LoadLuaBranchFiles(ScriptFunction func) override;

private:
    struct ScriptBundle {
        enum class State { Loading, Loaded, Failed };

        std::string tag;
        std::string name;
        State state = State::Loading;
    };

    struct Stage {
        std::vector<ScriptBundle> bundles;
        std::function<void()> completion;
    };

    std::shared_ptr<ScriptLoader> InitLoader() override;
    void OpenLibs() override;
    void LoadLuaFiles() override;
    void CallMain() override;
    void Destroy() override;
    void OnPause(bool paused) override { onApplicationPause(paused); }
    void OnFocus(bool focused) override { onApplicationFocus(focused); }

    void BeginStage(Stage next);
    void Request(const std::shared_ptr<Stage>& of, ScriptBundle& bundle);
    void HandleBundleLoad(const Ref<Object>& asset, ScriptBundle& bundle);
    Routine OfferRetry();
    void Retry();

    std::string luaConfigResName, luaModuleResName, luaLangConfigResName;
    std::shared_ptr<Stage> stage; // the one that is loading
    std::vector<Ref<HandleBase>> listLuaBundleHandle;
    bool isRetryTriggered = false;
};

} // namespace vandrel
