// Shows the graphics below it. The outermost canvas decides where and how large; a nested one may sort on its own.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

class DrawList;

class Canvas : public Component {
public:
    enum class RenderMode {
        Overlay, // over every camera, with the screen's pixels as world units
        Camera,  // fills its camera's view, sorted among the world's renderers; an overlay while it has no camera
        World,   // stands in the world like any object
    };

    static void Describe(TypeBuilder<Canvas>& type);

    // The nearest canvas on the transform or above it.
    static Ref<Canvas> Around(const Ref<Transform>& transform);

    // Fits the canvases to the screen, runs the layout and rebuilds the meshes that have changed.
    static void UpdateAll();
    static void FitAll();
    static void DrawAll(DrawList& list);

    Ref<Canvas> RootCanvas() const;
    bool IsRoot() const { return !Around(GetTransform()->Parent()); }

    // A disabled canvas hides the nested ones too.
    bool IsHidden() const;

    // The camera that turns screen points into this canvas's world: the root's, and empty for an overlay.
    Ref<Camera> EventCamera() const;

    // Screen pixels to a unit of the root canvas.
    float ScaleFactor() const;

    // The order that it is drawn with: that of the canvas around it, unless it is the root or overrides sorting.
    int SortingOrder() const;
    void SetSortingOrder(int order) { sortingOrder = order; }

    // Sizes and places a root canvas for the screen as it is now.
    void Fit();

    RenderMode renderMode = RenderMode::Overlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    bool pixelPerfect = false;

    // Also frees a nested canvas from the masks around it.
    bool overrideSorting = false;

    // Only remembered: every vertex reaches the shader whole.
    int additionalShaderChannels = 0;

private:
    struct Pose {
        Vector2 pivot, anchoredPosition, sizeDelta;
        float z;
        Quaternion rotation;
        Vector3 scale;
    };

    void OnAttach() override { GetSceneObject()->MakeUiRect(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    void RememberOwnPose();
    Vector2 PixelSize() const;
    bool IsDrawnBy(const Camera* camera) const;

    int sortingOrder = 0;
    std::optional<Pose> ownPose; // from before it was fitted to the screen
};

} // namespace vandrel
