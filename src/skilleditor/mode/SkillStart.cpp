/*
 * Boots the scene step by step: OnCreate sets the global switches, StartLoadGame adds the resource
 * loader, and the loader receives StartLoadLua as its callback. A restart takes two delayed calls
 * instead, one to destroy the Lua host and one to start Lua again.
 */
#include "skilleditor/mode/SkillStart.h"

#include "content/loader/ResourcesMgr.h"
#include "core/bases/RoutineUtils.h"
#include "core/settings/GameSetting.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "presentation/ui/emoji/EmojiText.h"
#include "startup/boot/LuaMgr.h"

namespace vandrel {

namespace {

constexpr float kRestartStepSeconds = 0.1f;

} // namespace

void SkillStart::Describe(TypeBuilder<SkillStart>& type)
{
    type.ForFiles().Field("artScene", &SkillStart::artScene).Field("cameraRoot", &SkillStart::cameraRoot);
    // CallLater is given these names as text, so the strings here and there must match.
    type.ByName()
        .Method("ResetLuaMoudle", &SkillStart::ResetLuaMoudle)
        .Method("DestroyAndRestartLuaModule", &SkillStart::DestroyAndRestartLuaModule)
        .Function("DelayStartLua", &DelayStartLua);
}

void SkillStart::ResetLuaMoudle()
{
    CallLater("DestroyAndRestartLuaModule", kRestartStepSeconds);
}

void SkillStart::OnCreate()
{
    if (!artScene)
        artScene = SceneObject::Find("ArtScene");
    if (artScene && artScene->IsActiveSelf()) {
        if (cameraRoot)
            cameraRoot->SetActive(false);
        // Leaving here keeps the global settings below untouched.
        return;
    }

    Log::Info("GameStart Awake...");
    RoutineUtils::Instance = this;
    GetSceneObject()->KeepAcrossScenes();
    Screen::staysAwake = true;
    Screen::SetAllowedOrientations({.landscapeLeft = true, .landscapeRight = true});
    GameSetting::IsSkillEditor = true;
    StartLoadGame();
}

void SkillStart::StartLoadGame()
{
    const Ref<ResourcesMgr> loader = GetSceneObject()->AddComponent<ResourcesMgr>();
    // Set before StartInit, so that it already holds when loading begins.
    loader->printLog = GameSetting::GetInitData("PrintResLog") == "1";
    loader->StartInit(StartLoadLua);
}

void SkillStart::StartLoadLua()
{
    LuaMgr::StartLua();
    EmojiText::Init();
}

void SkillStart::DestroyAndRestartLuaModule()
{
    // Without a host there is nothing to destroy, and the start is still scheduled.
    if (const Ref<LuaClient> host = LuaClient::Instance) {
        DestroyNow(host->loop);
        DestroyNow(host->GetSceneObject());
    }
    CallLater("DelayStartLua", kRestartStepSeconds);
}

// Starts Lua alone; EmojiText::Init belongs to the first boot and is not repeated.
void SkillStart::DelayStartLua()
{
    LuaMgr::StartLua();
}

} // namespace vandrel
