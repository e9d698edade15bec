// Scales a root canvas so that a screen laid out for one resolution fits any other.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode {
        MatchWidthOrHeight,
        Expand, // the canvas is never smaller than the reference
        Shrink, // nor larger
    };

    static void Describe(TypeBuilder<CanvasScaler>& type);

    // Always positive and finite.
    float ScaleFor(Vector2 screenSize) const;

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1; // for a constant pixel size
    Vector2 referenceResolution{720, 1280};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0; // 0 for the width, 1 for the height

private:
    void OnEnable() override;

    float MatchedScale(Vector2 ratio) const;
};

} // namespace vandrel
