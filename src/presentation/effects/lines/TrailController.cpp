/*
 * Remembers each trail's time and texture scale, and works out later changes from those records
 * rather than from the current values. The records are made on start, or anew by reInit, and
 * before that the setters find no trails to change.
 */
#include "presentation/effects/lines/TrailController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

void TrailController::Describe(TypeBuilder<TrailController>& type)
{
    type.ForScripts()
        .Method("reInit", &TrailController::reInit)
        .Method("SetSpeed", &TrailController::SetSpeed)
        .Method("ResetSpeed", &TrailController::ResetSpeed)
        .Method("SetScale", &TrailController::SetScale)
        .Method("ResetScale", &TrailController::ResetScale);
}

void TrailController::reInit()
{
    _trailDic.clear();
    _trailScaleDic.clear();
    Record();
}

void TrailController::SetSpeed(float speed)
{
    // Written this way round, the test also turns away a NaN.
    if (!(speed > 0))
        return;
    // Speeds do not build up: a recorded time of 2 gives 0.5 at speed 4, and 2 again at speed 1.
    for (const auto& [trail, time] : _trailDic)
        if (trail)
            trail->time = time / speed;
}

void TrailController::SetScale(float scaleX, float scaleY)
{
    for (const auto& [trail, scale] : _trailScaleDic)
        if (trail)
            trail->textureScale = {scaleX, scaleY};
}

void TrailController::ResetScale()
{
    for (const auto& [trail, scale] : _trailScaleDic)
        if (trail)
            trail->textureScale = scale;
}

void TrailController::Record()
{
    for (const Ref<TrailRenderer>& trail : GetSceneObject()->GetComponentsInChildren<TrailRenderer>()) {
        // A trail that is already recorded keeps its first values, which is why reInit empties the
        // maps beforehand.
        _trailDic.try_emplace(trail, trail->time);
        _trailScaleDic.try_emplace(trail, trail->textureScale);
    }
}

} // namespace vandrel
