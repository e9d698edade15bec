// Moves or stretches its rectangle upwards by the offset that the scripts have set for the display's cutout.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel {

class SafeAreaComponent : public Component {
public:
    static void Describe(TypeBuilder<SafeAreaComponent>& type);

    // The first use also takes the place and the size that every offset starts from.
    Ref<UiRect> Rectangle();
    void ApplySafeOffset();

    // In UI units. Nothing moves unless it is positive.
    static inline int OFFSET = 0;

private:
    void OnEnable() override { ApplySafeOffset(); }

    Ref<UiRect> m_rectTransform;
    Vector2 originalAnchoredPosition{0}, originalSizeDelta{0};
};

} // namespace vandrel
