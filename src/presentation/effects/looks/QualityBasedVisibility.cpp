/*
 * Switches two lists of objects on or off to match one of three quality levels. A level comes
 * either as a number from the scripts, which is translated and stored, or directly as the enum,
 * which is applied without being stored. Detection from the hardware is separate: its result takes
 * effect only if a caller passes it on. The lists can be filled by hand or from the endings of the
 * descendants' names.
 */
#include "presentation/effects/looks/QualityBasedVisibility.h"

#include "engine/base/Log.h"
#include "engine/platform/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

constexpr int kScriptsMedium = 3;

// The most that a device of each level has.
constexpr int kLowProcessors = 2, kLowMegabytes = 2000;
constexpr int kMediumProcessors = 4, kMediumMegabytes = 4000;

// By value: showing an object may run a script that changes the list.
void ShowAll(std::vector<Ref<SceneObject>> objects, bool show)
{
    for (const Ref<SceneObject>& object : objects)
        if (object)
            object->SetActive(show);
}

} // namespace

void QualityBasedVisibility::Describe(TypeBuilder<QualityBasedVisibility>& type)
{
    using enum DeviceQuality;
    type.ForBoth()
        .Enum<DeviceQuality>({{"Low", Low}, {"Medium", Medium}, {"High", High}})
        .Field("objectsToHideOnHigh", &QualityBasedVisibility::objectsToHideOnHigh)
        .Field("objectsToHideOnMedium", &QualityBasedVisibility::objectsToHideOnMedium);
    type.ForFiles().Field("qualitySetting", &QualityBasedVisibility::qualitySetting);
    type.ForScripts()
        .Property("QualitySetting", nullptr, &QualityBasedVisibility::SetQualitySetting)
        .Method("DetectDeviceQuality", &QualityBasedVisibility::DetectDeviceQuality);
}

QualityBasedVisibility::DeviceQuality QualityBasedVisibility::QualityOf(int processors, int memoryMegabytes)
{
    // The weaker of the two figures decides, and a figure equal to a limit still belongs to the
    // lower level. 8 processors with 3000 megabytes pass both Low limits but not the memory limit
    // of Medium, so the result is Medium.
    if (processors <= kLowProcessors || memoryMegabytes <= kLowMegabytes)
        return DeviceQuality::Low;
    if (processors <= kMediumProcessors || memoryMegabytes <= kMediumMegabytes)
        return DeviceQuality::Medium;
    return DeviceQuality::High;
}

QualityBasedVisibility::DeviceQuality QualityBasedVisibility::DetectDeviceQuality() const
{
    return QualityOf(SystemInfo::ProcessorCount(), SystemInfo::MemoryMegabytes());
}

void QualityBasedVisibility::SetQualitySetting(int level)
{
    using enum DeviceQuality;
    // Levels below 3, including 0 and negative ones, become Low.
    qualitySetting = level > kScriptsMedium ? High : level == kScriptsMedium ? Medium : Low;
    ApplyQualitySettings(qualitySetting);
}

void QualityBasedVisibility::ApplyQualitySettings(DeviceQuality quality)
{
    // Everything is hidden before anything is shown, so an object in both lists is visible at
    // Medium, whichever list it was put in first. Objects that stay visible are therefore switched
    // off and on again in passing.
    ShowAll(objectsToHideOnMedium, false);
    ShowAll(objectsToHideOnHigh, false);
    if (quality == DeviceQuality::High)
        ShowAll(objectsToHideOnHigh, true);
    if (quality != DeviceQuality::Low)
        ShowAll(objectsToHideOnMedium, true);
    Log::Info("应用质量设置: {0}, 已调整对象可见性", Value(quality).ToString());
}

void QualityBasedVisibility::AutoAdd()
{
    AddBySign(objectsToHideOnHigh, _highSign);
    AddBySign(objectsToHideOnMedium, _middleSign);
}

void QualityBasedVisibility::AddBySign(std::vector<Ref<SceneObject>>& objects, std::string_view sign) const
{
    // Drops the empty references first. Together with the check for duplicates below, this lets
    // the method run repeatedly on the same list; entries put in by hand stay, whatever their
    // names.
    std::erase_if(objects, std::logical_not());
    GetSceneObject()->ForEachInHierarchy([&](SceneObject& object) {
        // The component's own object is left out even if its name has the ending, since hiding it
        // would hide the whole effect.
        if (GetSceneObject() == &object || !object.Name().ends_with(sign) || std::ranges::count(objects, Ref(&object)))
            return;
        objects.emplace_back(&object);
        Log::Info("已自动添加高配对象: {0}", object.Name());
    });
}

} // namespace vandrel
