// Fades the graphics below it by a picture that is laid over its own rectangle.
#pragma once

#include "engine/ui/Graphic.h"

namespace vandrel {

class UISoftMask : public Component {
public:
    static void Describe(TypeBuilder<UISoftMask>& type);

    void ApplySoftMask();
    void RevertSoftMask();

    Ref<Texture> maskTexture;
    float softness = 0.5f;
    float cutoff = 1;

private:
    void OnAttach() override;
    void OnCreate() override { _rectTransform = GetUiRect(); }
    void OnEnable() override;
    void OnDisable() override { RevertSoftMask(); }
    void OnRectSizeChanged() override;

    Ref<UiRect> _rectTransform;
    std::vector<Ref<Graphic>> _childGraphics;
};

} // namespace vandrel
