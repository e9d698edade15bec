// Shows or hides an effect's details by a quality level. It does nothing until it is given one.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel {

class QualityBasedVisibility : public Component {
public:
    enum class DeviceQuality { Low, Medium, High };

    static void Describe(TypeBuilder<QualityBasedVisibility>& type);
    static DeviceQuality QualityOf(int processors, int memoryMegabytes);

    // Only reports.
    DeviceQuality DetectDeviceQuality() const;

    // By the scripts' scale: 3 is Medium, and anything above it High.
    void SetQualitySetting(int level);
    void ApplyQualitySettings(DeviceQuality quality);

    // Adds the descendants to the two lists by the ends of their names.
    void AutoAdd();

    DeviceQuality qualitySetting = DeviceQuality::High;
    std::vector<Ref<SceneObject>> objectsToHideOnHigh;   // shown only at High
    std::vector<Ref<SceneObject>> objectsToHideOnMedium; // shown at Medium and High

private:
    static constexpr std::string_view _highSign = "_Max";
    static constexpr std::string_view _middleSign = "_Mid";

    void AddBySign(std::vector<Ref<SceneObject>>& objects, std::string_view sign) const;
};

} // namespace vandrel
