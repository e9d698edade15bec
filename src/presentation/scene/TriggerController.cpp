/*
 * Probes the area around the component at intervals and turns the answers into enter and exit
 * calls. OnLateUpdate asks IsOccupiedBy about the unit layer and about the main player's, and
 * compares each answer with the one kept from the probe before, so a script function runs only
 * when an answer changes.
 */
#include "presentation/scene/TriggerController.h"

#include "engine/base/Time.h"
#include "engine/colliders/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "presentation/scene/LayerManager.h"

namespace vandrel {

void TriggerController::Describe(TypeBuilder<TriggerController>& type)
{
    type.NotGlobal()
        .ForBoth()
        .Field("SphereData", &TriggerController::SphereData)
        .Field("extents", &TriggerController::extents);
    type.ForScripts()
        .Field("UPDATE_TIME", &UPDATE_TIME)
        .Field("onUnitEnter", &TriggerController::onUnitEnter)
        .Field("onUnitExit", &TriggerController::onUnitExit)
        .Field("onMainPlayerEnter", &TriggerController::onMainPlayerEnter)
        .Field("onMainPlayerExit", &TriggerController::onMainPlayerExit)
        .Method("SetSphere", &TriggerController::SetSphere);
}

void TriggerController::OnLateUpdate()
{
    // The time is tested before it grows: with frames of 0.15 seconds two frames only add, and the
    // third probes.
    if (timeDelta < UPDATE_TIME) {
        timeDelta += Time::Delta();
        return;
    }
    timeDelta = 0;
    const bool hasUnit = IsOccupiedBy(LayerManager::Unit), hasPlayer = IsOccupiedBy(LayerManager::MainPlayer);
    // The kept answer starts as false, so an area that is occupied at the first probe reports an
    // entry.
    if (std::exchange(lastCast, hasUnit) != hasUnit)
        (hasUnit ? onUnitEnter : onUnitExit)();
    // The unit function may have destroyed this component, hence the test before the second call.
    if (std::exchange(mainPlayerLastCast, hasPlayer) != hasPlayer && IsAlive())
        (hasPlayer ? onMainPlayerEnter : onMainPlayerExit)();
}

bool TriggerController::IsOccupiedBy(const std::string& layer) const
{
    const Transform& area = *GetTransform();
    const int mask = LayerManager::GetLayerMask(std::vector{layer});
    return !(SphereData != 0 ? Collider::OverlapSphere(area.Position(), SphereData, mask)
                             : Collider::OverlapBox(area.Position(), extents, area.Rotation(), mask))
                .empty();
}

} // namespace vandrel
