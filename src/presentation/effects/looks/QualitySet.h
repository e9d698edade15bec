// A development aid: tells the scripts and the effects below it a quality level. On a device it does nothing.
#pragma once

#include "engine/scene/Component.h"

namespace vandrel {

class QualitySet : public Component {
public:
    enum class DeviceQuality { Low = 1, Medium, High };

    static void Describe(TypeBuilder<QualitySet>& type);

    void SetQualitySetting(DeviceQuality quality);
    void ApplyQualitySettings() { ApplyQualitySettings(qualitySetting); }
    void ApplyQualitySettings(DeviceQuality quality);

    DeviceQuality qualitySetting = DeviceQuality::High;

private:
    void OnCreate() override { ApplyQualitySettings(); }
};

} // namespace vandrel
