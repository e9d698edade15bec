// Draws an effect between the graphics of a scroll view's item, and clips it to one viewport or to two nested ones.
// The effect shares the canvas's sorting order; render queues put it over the earlier graphics and under the later.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace vandrel {

class ScrollViewItemEffectLayered : public Component {
public:
    static void Describe(TypeBuilder<ScrollViewItemEffectLayered>& type);

    // A viewport that is not given is that of the nearest, or the second nearest, scroll view around the item.
    void SetConfig(const Ref<SceneObject>& effectGo, const Ref<SceneObject>& nearMaskGo,
                   const Ref<SceneObject>& farMaskGo);

    // Clips to this rectangle, or else to the near viewport.
    void GetArea(const Ref<UiRect>& limitRect = {});

    // The rectangle in world units, kept within the far viewport.
    Vector4 CalculateArea(const UiRect& rect, Vector2 scale) const;

    Ref<SceneObject> effectRoot;
    Ref<UiRect> nearMask, farMask;

private:
    static constexpr int _RenderQueue = 3002; // of the graphics over the effect, which gets one less
    static inline Ref<Shader> _customShader;

    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void CollectGraphicsOverEffect(const SceneObject& object, bool& isPastEffect);
    void LiftGraphics();
    void LayerEffect();
    void FindViewports(const Ref<SceneObject>& nearMaskGo, const Ref<SceneObject>& farMaskGo);
    void FindCanvas();
    void ClipGraphics() const;
    void ClipRenderers(Vector4 rect) const;
    void ShowRecorded();

    int _SortOrder = 3000;
    Ref<Canvas> nearCanvas;
    Vector2 _scale;
    Vector4 area;
    Vector4 _max3DMask; // a zero component bounds nothing

    std::vector<Ref<Renderer>> _renderers;
    std::vector<Ref<Graphic>> _maskableGraphicList;
    std::vector<Ref<Graphic>> _recordList; // hidden until they have their first clip rectangle

    bool _dragFarScrollView = false;
    Vector2 _farMaskTouchPos;
};

} // namespace vandrel
