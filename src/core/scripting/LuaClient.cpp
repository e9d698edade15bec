#include "core/scripting/LuaClient.h"

#include "core/scripting/LuaConst.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

// Any call into the scripts may destroy the host, so the steps after one look whether the VM is still there.

namespace vandrel {

void LuaClient::ShowResizeWindowTips()
{
    if (Instance)
        Instance->showResizeWindowTips();
}

void LuaClient::OnCreate()
{
    Instance = this;
    loader = InitLoader();
    luaState = std::make_unique<ScriptVm>(loader);
    OpenLibs();
    Bind();
    LoadLuaFiles();
    if (luaState)
        Scenes::loaded.Add(this, [this](const std::string&, int buildIndex) { OnLevelLoaded(buildIndex); });
}

std::shared_ptr<ScriptLoader> LuaClient::InitLoader()
{
    const auto files = std::make_shared<ScriptLoader>();
    files->AddFolder(LuaConst::luaResDir());
    files->AddFolder(Application::Info().appFolder / "assets/Lua");
    return files;
}

void LuaClient::OpenLibs()
{
    luaState->Open(ScriptVm::Library::Protobuf);
    luaState->Open(ScriptVm::Library::Struct);
    luaState->Open(ScriptVm::Library::Lpeg);
}

void LuaClient::Bind()
{
    luaState->Bind();
}
void LuaClient::LoadLuaFiles()
{
    OnLoadFinished();
}

void LuaClient::OnLoadFinished()
{
    if (!luaState)
        return;
    StartLooper();
    StartMain();
    if (luaState)
        CallMain();
}

void LuaClient::StartLooper()
{
    loop = GetSceneObject()->AddComponent<ScriptDriver>();
    loop->Drive(*luaState);
}

void LuaClient::StartMain()
{
    luaState->RunFile("Main.lua");
    if (!luaState)
        return;
    levelLoaded = FindHook("OnLevelWasLoaded");
    onDestroy = FindHook("OnDestroy");
    onApplicationPause = FindHook("OnApplicationPause");
    onApplicationFocus = FindHook("OnApplicationFocus");
    showResizeWindowTips = FindHook("ShowResizeWindowTips");
}

void LuaClient::CallMain()
{
    if (const ScriptFunction main = luaState->FindFunction("Main"))
        main();
    else
        Log::Error("the scripts define no function Main");
}

ScriptFunction LuaClient::FindHook(const std::string& global)
{
    ScriptFunction hook = luaState->FindFunction(global);
    if (!hook)
        Log::Info("the scripts define no hook {}", global);
    return hook;
}

void LuaClient::Destroy()
{
    if (!luaState || std::exchange(isTearingDown, true))
        return;
    Scenes::loaded.RemoveOwner(this);
    luaState->FindFunction("OnApplicationQuit")();
    std::exchange(onDestroy, {})();

    DestroyNow(std::exchange(loop, {}));
    luaState.reset(); // which empties the other hooks
    if (Instance == this)
        Instance = nullptr;
}

} // namespace vandrel
