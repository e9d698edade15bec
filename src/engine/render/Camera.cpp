/*
 * Keeps the list of enabled cameras and does the mathematics between world, view, viewport and
 * screen. HalfViewAt is the common base: the projection and the point conversions take the size of
 * the view from it, so they agree on field of view and aspect. Screen points are viewport points
 * scaled by PixelSize. OnEnable and OnDisable maintain the list that Main and All read.
 */
#include "engine/render/Camera.h"

#include "engine/base/Immortal.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace vandrel {

namespace {

// Keep a projection invertible whatever a file or a script has set.
constexpr float kLeastLength = 0.0001f;
constexpr float kLeastFieldOfView = 0.01f;
constexpr float kGreatestFieldOfView = 179;

// In the order of enabling. Each entry holds a reference, which keeps a camera alive until it is
// disabled.
struct EnabledCameras : std::vector<Ref<Camera>> {};

} // namespace

void Camera::Describe(TypeBuilder<Camera>& type)
{
    TypeBuilder<Ray>().ForScripts().Field("origin", &Ray::origin).Field("direction", &Ray::direction);
    type.ForBoth()
        .Enum<Clear>({{"Color", Clear::Color}, {"DepthOnly", Clear::DepthOnly}})
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clear", &Camera::clear)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("rendersDepthTexture", &Camera::rendersDepthTexture);
    type.ForScripts()
        .StaticProperty("main", &Camera::Main)
        .Property("aspect", &Camera::Aspect)
        .Property("pixelSize", &Camera::PixelSize)
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
        .Method("ScreenPointToRay", &Camera::ScreenPointToRay)
        .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
        .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint);
}

// When several cameras carry the tag, the one that was enabled first wins.
Ref<Camera> Camera::Main()
{
    for (const Ref<Camera>& camera : Immortal<EnabledCameras>()) {
        if (camera->GetSceneObject()->Tag() == "MainCamera")
            return camera;
    }
    return {};
}

std::vector<Ref<Camera>> Camera::All()
{
    // Sorting a copy leaves the order of enabling intact, which Main and the ties here depend on.
    std::vector<Ref<Camera>> cameras = Immortal<EnabledCameras>();

    // Textures come first, so that the screen shows them as they are in this frame.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) {
        // False sorts before true, so cameras with a texture lead. Not-a-number would break the
        // ordering that the sort requires, so it counts as 0.
        return std::pair(!camera->targetTexture, std::isnan(camera->depth) ? 0 : camera->depth);
    });
    return cameras;
}

Vector2 Camera::PixelSize() const
{
    // At least one pixel each way, so that Aspect does not divide by zero while the screen has no
    // size.
    return targetTexture ? targetTexture->Size() : glm::max(Screen::Size(), 1.f);
}

float Camera::Aspect() const
{
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

Matrix4 Camera::WorldToView() const
{
    // Applied to a point, this subtracts the position first and then undoes the rotation.
    return glm::translate(glm::mat4_cast(glm::inverse(GetTransform()->Rotation())), -GetTransform()->Position());
}

Matrix4 Camera::Projection() const
{
    // A perspective view needs a near plane in front of the eye, while an orthographic one may
    // start at or behind it.
    const float near = orthographic ? nearClipPlane : std::max(nearClipPlane, kLeastLength);
    const float far = std::max(farClipPlane, near + kLeastLength);
    const Vector2 half = HalfViewAt(near);
    return orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, near, far)
                        : glm::frustum(-half.x, half.x, -half.y, half.y, near, far);
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const
{
    return WorldToViewportPoint(point) * Vector3(PixelSize(), 1);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const
{
    return ViewportToWorldPoint(point / Vector3(PixelSize(), 1));
}

Camera::Ray Camera::ScreenPointToRay(Vector2 point) const
{
    const Vector3 near = ScreenToWorldPoint({point, nearClipPlane});
    // The sideways shift for each unit forward. With a field of view of 90, the top edge gives y =
    // tan(45°) = 1, a ray that climbs at 45 degrees. Orthographic rays are all parallel to the
    // forward axis.
    const Vector2 slope = orthographic ? Vector2() : (point / PixelSize() * 2.f - 1.f) * HalfViewAt(1);
    return {near, Normalized(GetTransform()->Rotation() * Vector3(slope, 1))};
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const
{
    const Vector3 seen = MultiplyPoint(WorldToView(), point);
    // Avoids dividing by zero in the camera's own plane. Behind a perspective camera the half view
    // is negative, so x and y come out mirrored; callers have to check z.
    const Vector2 half = HalfViewAt(seen.z == 0 ? kLeastLength : seen.z);
    return {(Vector2(seen) / half + 1.f) / 2.f, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const
{
    const Vector3 seen((Vector2(point) * 2.f - 1.f) * HalfViewAt(point.z), point.z);
    return GetTransform()->Position() + GetTransform()->Rotation() * seen;
}

Vector2 Camera::HalfViewAt(float distance) const
{
    const float angle = glm::radians(std::clamp(fieldOfView, kLeastFieldOfView, kGreatestFieldOfView));
    // With a field of view of 60, a distance of 10 gives 10 * tan(30°), about 5.77. The clamp
    // keeps the tangent finite and above zero. An orthographic view ignores the distance.
    const float halfHeight = orthographic ? std::max(orthographicSize, kLeastLength) : distance * std::tan(angle / 2);
    return {halfHeight * Aspect(), halfHeight};
}

Ref<RenderTexture> Camera::DepthTexture()
{
    if (!rendersDepthTexture)
        return depthTexture = {};

    const Vector2 size = PixelSize();
    // The texture is kept between calls and replaced only when the camera's pixel size changes.
    if (!depthTexture || depthTexture->Size() != size) {
        depthTexture = MakeRef<RenderTexture>(ToInt(size.x), ToInt(size.y));
        depthTexture->filter = TextureFilter::Nearest;
    }
    return depthTexture;
}

void Camera::OnEnable()
{
    Immortal<EnabledCameras>().push_back(this);
}

void Camera::OnDisable()
{
    std::erase(Immortal<EnabledCameras>(), this);
}

} // namespace vandrel
