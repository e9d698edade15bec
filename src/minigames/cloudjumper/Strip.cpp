/*
 * Turns two opposite corners of the screen into world positions and keeps their x.
 */
#include "minigames/cloudjumper/Strip.h"

#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace vandrel::cloudjumper {
namespace {

constexpr float kFurthest = 3;
constexpr float kMargin = 0.5f;

float WorldXOf(const char* label, Vector2 screenPoint)
{
    const Vector3 point = Camera::Main()->ScreenToWorldPoint({screenPoint, 0});
    Log::Info("{}({:.2f}, {:.2f}, {:.2f})", label, point.x, point.y, point.z);
    return point.x;
}

} // namespace

Strip Strip::OfScreen()
{
    // A view from -5 to 5 is cut to 3 on each side and gives -2.5 to 2.5, while one from -2 to 2
    // gives -1.5 to 1.5.
    return {.minX = std::max(WorldXOf("WorldSize2: ", {0, 0}), -kFurthest) + kMargin,
            .maxX = std::min(WorldXOf("WorldSize: ", Screen::Size()), kFurthest) - kMargin};
}

} // namespace vandrel::cloudjumper
