// Chooses, whenever the screen changes size, which of its sides the canvas scaler on its object matches.
#pragma once

#include "engine/ui/CanvasScaler.h"
#include "presentation/common/ReferenceScreen.h"

namespace vandrel {

class UICanvasScaleAdapt : public Component {
public:
    enum class Type {
        Width = 1,
        Height,
        WidthOrHeight, // the height on a screen that is wider than GameScreenRatio
        Expand,
        Shrink,
    };

    static void Describe(TypeBuilder<UICanvasScaleAdapt>& type);

    static inline float GameScreenRatio = kReferenceAspect;

    Type ScalerType = Type::Height;

private:
    void OnCreate() override;
    void OnGui() override;

    void Apply(CanvasScaler& scaler) const;

    Ref<CanvasScaler> canvasScale;
    float lastWidth = 0, lastHeight = 0;
};

} // namespace vandrel
