// Clips an effect to the UI masks around it. The values go into each renderer's property block, so that no material is
// copied.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel {

class UIEffectMask : public Component {
public:
    static void Describe(TypeBuilder<UIEffectMask>& type);

    // The first time, it waits a frame for the layout.
    void Trigger();

    // Gives the top and the bottom, and also the sides when there is no mask. By default the widest mask.
    Ref<SceneObject> MaskObj;

private:
    struct Extremes {
        Ref<UiRect> widest, narrowest;
    };

    void OnCreate() override;
    void OnEnable() override { Trigger(); }

    Routine TriggerNextFrame();
    Extremes PickMasks() const;
    void Clip(Vector4 area) const;

    bool m_hasInit = false;
    std::vector<Ref<Component>> maskList, rectMaskList;
};

} // namespace vandrel
