/*
 * Settles how much is logged and shows or hides the overlays that sit below "Plugins".
 * UpdateSetting picks the level and passes it to SetLogLevel, which derives the log filter and
 * GameSetting::ShowLog from it; OpenLogViewer can raise both later without touching the level.
 */
#include "startup/boot/Diagnostics.h"

#include "core/settings/GameSetting.h"
#include "engine/base/Strings.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/SceneObject.h"
#include "startup/overlay/LogViewer.h"

namespace vandrel {
namespace {

Ref<SceneObject> FindPlugin(std::string_view name)
{
    const Ref<SceneObject> plugins = SceneObject::Find("Plugins");
    const Ref<Transform> child = plugins ? plugins->GetTransform()->Find(name) : nullptr;
    return child ? child->GetSceneObject() : nullptr;
}

// Gives the viewer, where there is one.
Ref<LogViewer> ShowLogViewer(bool isShow)
{
    const Ref<SceneObject> object = FindPlugin("LogViewer");
    if (!object)
        return nullptr;
    object->SetActive(isShow);
    const Ref<LogViewer> viewer = object->GetComponent<LogViewer>();
    if (viewer)
        viewer->SetShowView(isShow);
    return viewer;
}

} // namespace

void Diagnostics::UpdateSetting()
{
    Log::Info("---UpdateSetting---");
    // The value found so far is the default of the next lookup, so the channel beats "Global" and
    // a missing entry changes nothing: with Global 1 and channel 0 the level ends at 0.
    for (const std::string& scope : {std::string("Global"), GameSetting::Channel})
        GameSetting::LogLevel = Prefs::GetInt(fmt::format("GameSetting.{}.LogLevel", scope), GameSetting::LogLevel);
    SetLogLevel(GameSetting::LogLevel);

    if (const Ref<SceneObject> overlay = FindPlugin("FPS"); overlay && GameSetting::ShowFPS)
        overlay->SetActive(true);
    // Has to follow SetLogLevel, which has just derived ShowLog from the level.
    ShowLogViewer(GameSetting::ShowLog);
}

void Diagnostics::SetLogLevel(int level)
{
    Log::Info("---UpdateSetting---1 level:{}", level);
    Log::SetFilter(level > 0 ? LogKind::Info : LogKind::Error);
    Log::Info("---UpdateSetting---2 level:{} is in force", level);
    GameSetting::ShowLog = level > 0;
    Log::Info("---UpdateSetting---3 level:{} ShowLog:{}", level, BoolText(GameSetting::ShowLog));
    GameSetting::LogLevel = level;
    Log::Info("---UpdateSetting---4 level:{} is stored", level);
}

void Diagnostics::OpenLogViewer(bool isShow)
{
    const Ref<LogViewer> viewer = ShowLogViewer(isShow);
    // Hiding ends here, so the filter and ShowLog stay as they were.
    if (!viewer || !isShow)
        return;
    GameSetting::ShowLog = true;
    Log::SetFilter(LogKind::Info);
    viewer->Open();
}

} // namespace vandrel
