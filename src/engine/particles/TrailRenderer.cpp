/*
 * Records where the object has been as ribbon points, newest first. Each late update drops
 * outdated points from the back, then moves or adds the head while emitting. `positions` and
 * `births` must grow and shrink together, as the index ties a point to its time.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type)
{
    type.ForBoth()
        .Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting);
    type.ForScripts().Property("positionCount", &TrailRenderer::PositionCount).Method("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::Clear()
{
    positions.clear();
    births.clear();
}

void TrailRenderer::OnLateUpdate()
{
    Expire();
    if (emitting)
        Follow(GetTransform()->Position());
}

// The first point moves with the object until it is far enough from the second, and is then left behind.
void TrailRenderer::Follow(Vector3 place)
{
    const bool hasMoved = positions.empty() || positions[0] != place;
    if (hasMoved && (positions.size() < 2 || glm::distance(positions[0], positions[1]) >= minVertexDistance)) {
        positions.emplace(positions.begin());
        births.emplace(births.begin());
    }
    positions[0] = place;
    // Renewed even when the object rests, so births stay ordered and Expire can stop at the first
    // young point from the back.
    births[0] = Time::Now();
}

void TrailRenderer::Expire()
{
    while (!births.empty() && !(Time::Now() - births.back() < time)) {
        positions.pop_back();
        births.pop_back();
    }
}

} // namespace vandrel
