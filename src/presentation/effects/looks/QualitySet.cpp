/*
 * Passes one quality level on to the scripts and to the effects below this object, but only in the
 * editor. The level is applied on creation and again whenever the property is set. The scripts
 * come first, and without a script state the effects are not touched either.
 */
#include "presentation/effects/looks/QualitySet.h"

#include "core/scripting/LuaClient.h"
#include "core/system/PlatformUtility.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "presentation/effects/looks/QualityBasedVisibility.h"

namespace vandrel {
namespace {

QualityBasedVisibility::DeviceQuality ForEffects(QualitySet::DeviceQuality quality)
{
    using enum QualityBasedVisibility::DeviceQuality;
    // The enums must not be cast into each other: this one starts at 1 and the effects' at 0, so
    // Medium, 2 here, would turn into High there.
    return quality >= QualitySet::DeviceQuality::High     ? High
           : quality == QualitySet::DeviceQuality::Medium ? Medium
                                                          : Low;
}

} // namespace

void QualitySet::Describe(TypeBuilder<QualitySet>& type)
{
    using enum DeviceQuality;
    type.ForFiles()
        .Enum<DeviceQuality>({{"Low", Low}, {"Medium", Medium}, {"High", High}})
        .Field("qualitySetting", &QualitySet::qualitySetting);
    type.ByName().Property(
        "_qualitySetting", [](const QualitySet& self) { return self.qualitySetting; }, &QualitySet::SetQualitySetting);
}

void QualitySet::SetQualitySetting(DeviceQuality quality)
{
    // Stored on a device as well, although applying it does nothing there.
    qualitySetting = quality;
    ApplyQualitySettings();
}

void QualitySet::ApplyQualitySettings(DeviceQuality quality)
{
    if (!PlatformUtility::IsEditor())
        return;

    // Asked for each time, since the scripts can be restarted.
    ScriptVm* scripts = LuaClient::GetMainState();
    if (!scripts)
        return Log::Error("LuaMgr.Instance is null");
    scripts->Globals().Get<ScriptFunction>("QualitySet")(static_cast<int>(quality));

    for (const auto& effect : GetSceneObject()->GetComponentsInChildren<QualityBasedVisibility>()) {
        // The field is set directly because the effects' own SetQualitySetting expects the
        // scripts' scale, where 3 means Medium and not High.
        effect->qualitySetting = ForEffects(quality);
        effect->ApplyQualitySettings(effect->qualitySetting);
    }
}

} // namespace vandrel
