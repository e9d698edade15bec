/*
 * Registers the types of this folder with the reflection system, in four groups: gears, state
 * controllers, object injection, and script behaviours with their event and badge helpers.
 */
#include "presentation/ui/views/Module.h"

#include "engine/reflect/TypeBuilder.h"
#include "presentation/ui/views/AnimationEventTrigger.h"
#include "presentation/ui/views/Badge.h"
#include "presentation/ui/views/ChildNode.h"
#include "presentation/ui/views/LuaBehaviour.h"
#include "presentation/ui/views/StateControllers.h"

namespace vandrel {

void RegisterUiViews()
{
    // The gear base is listed ahead of the gears derived from it, as the controller base is below.
    Types::Register<IGearBase, ActiveGear, EnableGear, ColorSettings, ColorGear, ImageSettings, ImageGear, ScaleGear,
                    AnchorPosGear>();
    Types::Register<StateController, GearContainer, UIController, ActiveController>();
    Types::Register<ObjectRefStructure, ObjectRefStructure::ObjectRef, ChildNode, ChildNodeManager>();
    Types::Register<Behaviours::LuaBehaviour, LuaBehaviourManager, AnimationEventTrigger, Badge>();
}

} // namespace vandrel
