// Looks at the world along its transform's forward axis, and draws it on the screen or into a texture.
#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace vandrel {

class Camera : public Component {
public:
    enum class Clear {
        Color,
        DepthOnly, // draws over the cameras before it
    };

    struct Ray {
        Vector3 origin;    // on the near plane
        Vector3 direction; // of length 1
    };

    static void Describe(TypeBuilder<Camera>& type);

    // The enabled camera whose object is tagged "MainCamera", if there is one.
    static Ref<Camera> Main();

    // The enabled cameras, in the order in which they draw.
    static std::vector<Ref<Camera>> All();

    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1); }

    // Of the target texture, or else of the screen; never less than one pixel.
    Vector2 PixelSize() const;
    float Aspect() const;

    // The camera's scale plays no part.
    Matrix4 WorldToView() const;
    Matrix4 Projection() const;

    // A screen point is pixels from the bottom-left, and as z the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Ray ScreenPointToRay(Vector2 point) const;

    // The same, with the view running from 0 to 1.
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;

    // Half the width and half the height of what is seen at that distance.
    Vector2 HalfViewAt(float distance) const;

    // For the renderer: where the depth goes while `rendersDepthTexture` is set, and otherwise empty.
    Ref<RenderTexture> DepthTexture();

    bool orthographic = false;
    float orthographicSize = 5; // half the view's height
    float fieldOfView = 60;     // from bottom to top
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    float depth = 0; // a camera of greater depth draws later
    int cullingMask = -1;
    Clear clear = Clear::Color;
    Color backgroundColor = Color::Black();
    Ref<RenderTexture> targetTexture;
    bool rendersDepthTexture = false; // for shaders that declare _CameraDepthTexture
    bool allowsHdr = true;            // for a port that has it: this renderer always draws eight bits a channel

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<RenderTexture> depthTexture;
};

} // namespace vandrel
