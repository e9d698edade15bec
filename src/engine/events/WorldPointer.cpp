/*
 * Finds the object under a screen point by asking the registered pickers, camera by camera, and
 * sends it the pointer's press and release. The object that took the press stays in the shared
 * state until the release, so both events go to the same object.
 */
#include "engine/events/WorldPointer.h"

#include "engine/base/Immortal.h"
#include "engine/events/Dispatch.h"
#include "engine/input/Input.h"
#include "engine/input/PointerShield.h"

#include <ranges>

namespace vandrel {
namespace {

struct WorldPointerState {
    std::vector<WorldPointer::Picker> pickers;
    Ref<SceneObject> pressed;
};

Ref<SceneObject> PickThrough(const Camera& camera, Vector2 screenPoint)
{
    // The far plane is the first distance to beat. The comparison is strict, so of two equally
    // near hits the picker added first wins.
    WorldPointer::Hit nearest{{}, camera.farClipPlane};
    for (const WorldPointer::Picker& picker : Immortal<WorldPointerState>().pickers) {
        const auto hit = picker(camera, camera.ScreenPointToRay(screenPoint));
        if (hit && hit->distance < nearest.distance)
            nearest = *hit;
    }
    return nearest.sceneObject;
}

} // namespace

void WorldPointer::AddPicker(Picker picker)
{
    Immortal<WorldPointerState>().pickers.push_back(std::move(picker));
}

Ref<SceneObject> WorldPointer::Pick(Vector2 screenPoint)
{
    const std::vector<Ref<Camera>> cameras = Camera::All();
    for (const Ref<Camera>& camera : cameras | std::views::reverse) {
        if (camera->targetTexture)
            continue;
        if (Ref<SceneObject> picked = PickThrough(*camera, screenPoint))
            return picked;
    }
    return {};
}

void WorldPointer::DispatchInput()
{
    Ref<SceneObject>& pressed = Immortal<WorldPointerState>().pressed;
    if (Input::WasButtonPressed()) {
        const Vector2 point = Input::PointerPosition();
        // A shielded press stores null over whatever was held, so its release has no object
        // either.
        pressed = PointerShield::Covers(point) ? nullptr : Pick(point);
        SendEvent(pressed, &WorldPointerHandler::OnWorldPointerDown);
    }
    // Tested after the press, so a click within one frame still arrives as down, then up.
    if (Input::WasButtonReleased())
        SendEvent(std::exchange(pressed, nullptr), &WorldPointerHandler::OnWorldPointerUp);
}

} // namespace vandrel
