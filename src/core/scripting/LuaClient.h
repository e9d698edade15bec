// The script host: makes the one VM, runs the scripts' entry point, and relays scene loads and teardown to their hooks.
#pragma once

#include "engine/scene/Component.h"
#include "engine/script/ScriptDriver.h"

namespace vandrel {

class LuaClient : public Component {
public:
    // The live host.
    static inline Ref<LuaClient> Instance;

    // Null without a live host.
    static ScriptVm* GetMainState() { return Instance ? Instance->luaState.get() : nullptr; }
    static void ShowResizeWindowTips();

    // Brings in the scripts that the launcher does not need, then calls `func`. The base host has no such branch.
    virtual void LoadLuaBranchFiles(ScriptFunction /*func*/) {}

    // The per-frame driver, once the scripts run.
    Ref<ScriptDriver> loop;

protected:
    // The steps of a start, in their order. The base host runs loose files.
    virtual std::shared_ptr<ScriptLoader> InitLoader();
    virtual void OpenLibs();
    virtual void Bind();
    virtual void LoadLuaFiles();
    virtual void OnLoadFinished();
    virtual void StartMain();
    virtual void CallMain();

    // The teardown. It does nothing once the VM is gone.
    virtual void Destroy();

    void OnCreate() override;
    void OnQuit() override { Destroy(); }
    void OnDestroy() override { Destroy(); }

    std::shared_ptr<ScriptLoader> loader;
    std::unique_ptr<ScriptVm> luaState;
    ScriptFunction onApplicationPause;
    ScriptFunction onApplicationFocus;

private:
    void StartLooper();
    void OnLevelLoaded(int buildIndex) const { levelLoaded(buildIndex); }
    ScriptFunction FindHook(const std::string& global);

    ScriptFunction levelLoaded;
    ScriptFunction onDestroy;
    ScriptFunction showResizeWindowTips;
    bool isTearingDown = false;
};

} // namespace vandrel
