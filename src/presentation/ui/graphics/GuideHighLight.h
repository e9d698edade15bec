// The tutorial's mask: its image covers the screen but for a rectangle or an ellipse around one object.
#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"

namespace vandrel {

class GuideHighLight : public Component {
public:
    enum class HighLightType { Square, Circle };
    enum class ChildAnchorType {
        TopLeft,
        TopCenter,
        TopRight,
        CenterLeft,
        Center,
        CenterRight,
        BottomLeft,
        BottomCenter,
        BottomRight,
    };

    static void Describe(TypeBuilder<GuideHighLight>& type);

    // A negative type is the last one again.
    void ShowHighLightArea(int type);

    // Where the next showing puts the object. Throws when `anchorType` is no ChildAnchorType.
    void SetTargetAnchorPosAndSize(float anchorType, float x, float y, float w, float h);

    HighLightType highLightType = HighLightType::Square;
    ChildAnchorType childAnchorType = ChildAnchorType::TopLeft;
    Ref<SceneObject> childObject;
    Ref<Material> rectMaterial, circleMaterial;

private:
    void OnLateUpdate() override { PassCanvasSpace(); }

    void PlaceTarget(UiRect& target) const;
    Rect WindowAround(const UiRect& target) const;
    void PassCanvasSpace();

    Vector2 childAnchorPos;
    Vector2 childAnchorSize{100};
    bool isInitPos = false; // the two above wait to be applied
    Ref<Canvas> canvas;
    Ref<Material> shownMaterial;
};

} // namespace vandrel
