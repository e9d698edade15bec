// A scratch card: the pointer rubs its raw image away. A unit of the rectangle is a pixel of the cover's texture.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"

namespace vandrel {

class Erasure : public Component {
public:
    static void Describe(TypeBuilder<Erasure>& type);

    // Covers everything again.
    void ResetErasure();

    // The share that is rubbed away, from 0 to 1.
    float GetErasurePercent() const;

    int brushScale = 10;        // the brush's radius, in pixels
    Ref<RawImage> rawImage;     // by default the object's own
    int per_segament = 10;      // pixels of a stroke for each stamp of the brush
    bool isEnableReset = false; // each enabling covers everything again
    Ref<Material> eraseMat;     // the image draws with a copy

private:
    void OnAttach() override { GetSceneObject()->MakeUiRect(); }
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    void GiveMaterial();
    void HandOverMask();
    void StrokeTo(Vector2 point);
    void Stamp(Vector2 point);

    Ref<Texture> texRender; // alpha 1 is covered, 0 rubbed away
    Ref<Canvas> canvas;
    Vector2 start; // where the last stroke ended
};

} // namespace vandrel
