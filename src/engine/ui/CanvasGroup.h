// Fades everything below it, and can keep the pointer from it. Changing it rebuilds nothing.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel {

class CanvasGroup : public Component {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    // Whether the flag is set on every group that the transform is in.
    static bool AllAllow(Ref<Transform> transform, bool CanvasGroup::*flag);

    float alpha = 1;
    bool interactable = true;   // for buttons and other controls
    bool blocksRaycasts = true; // otherwise the pointer passes through
    bool ignoreParentGroups = false;
};

} // namespace vandrel
