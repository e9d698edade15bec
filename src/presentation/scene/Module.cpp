/*
 * Registers the types that present a map, its characters and its camera, in one function that
 * passes them to Types::Register in three groups. The types shown here supply a static Describe
 * that lists their members.
 */
#include "presentation/scene/Module.h"

#include "engine/reflect/TypeBuilder.h"
#include "presentation/scene/BouncingMovement.h"
#include "presentation/scene/CameraFollow.h"
#include "presentation/scene/CameraShake.h"
#include "presentation/scene/DepthController.h"
#include "presentation/scene/HUDFollow.h"
#include "presentation/scene/LayerManager.h"
#include "presentation/scene/PlayerCast.h"
#include "presentation/scene/PlayerController.h"
#include "presentation/scene/SkeletonController.h"
#include "presentation/scene/TriggerController.h"

namespace vandrel {

void RegisterMapPresentation()
{
    Types::Register<CameraFollow, CameraShake, DepthController, HUDFollow, TriggerController, LayerManager>();
    // CustomerMaterials comes in through PlayerCast.h.
    Types::Register<PlayerCast, CustomerMaterials>();
    Types::Register<PlayerController, SkeletonController, BouncingMovement>();
}

} // namespace vandrel
