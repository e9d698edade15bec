// Scales a full-screen picture so that it covers the screen.
#pragma once

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

namespace vandrel {

class UIImageScaleAdapt : public Component {
public:
    enum class Type { Width = 1, Height, WidthOrHeight };

    static void Describe(TypeBuilder<UIImageScaleAdapt>& type);

    // Call it after changing the picture.
    void Reflash();

    Ref<Image> image; // the one on its object, unless another is set
    Ref<UiRect> rectTransform;
    Type type = Type::WidthOrHeight;
    bool limitWidth = true; // what is wider than the reference screen need not be covered

private:
    void OnCreate() override;
    void OnStart() override { Reflash(); }
    void OnGui() override;

    Vector2 UsableScreen() const;
    float FitFactor(Vector2 ratios) const;
    float CanvasFactor(Vector2 screen) const;

    Ref<CanvasScaler> canvasScale;
    float _lastCanvasWidthOrHeight = -1;
};

} // namespace vandrel
