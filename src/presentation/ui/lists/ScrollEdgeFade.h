// Fades the items of its vertical scroll view as they reach the viewport's top or bottom.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel {

class ScrollEdgeFade : public Component {
public:
    static void Describe(TypeBuilder<ScrollEdgeFade>& type);

    // Puts it under the content, where it stands in the world.
    void AddNewItem(SceneObject& item);

    // Gives every item a CanvasGroup; one without is not faded.
    void InitializeCanvasGroups();
    void UpdateViewportSize();
    void UpdateFadeEffect();

    float fadeStartEdge = 0.15f; // the share of the viewport's height over which an item fades
    float offsetPixels = 50;     // how far inside the edge the fade begins, in world units
    float fadeStrength = 2;      // the exponent of the curve

private:
    void OnStart() override;
    void OnRectSizeChanged() override;

    void FindParts();
    float AlphaAt(float depthInEdge) const;

    Ref<UiRect> viewport, content;
    float viewportHeight = 0;
    float fadeHeight = 0;
};

} // namespace vandrel
