/*
 * Registers the platformer's components with the type registry in one call. A new component must
 * join one of these lists before scene files can name it. Enemy and Supply are left out because
 * they are abstract and cannot be created themselves.
 */
#include "minigames/platformer/Module.h"

#include "engine/reflect/TypeBuilder.h"
#include "minigames/platformer/AirPlatform.h"
#include "minigames/platformer/ButtonCollider.h"
#include "minigames/platformer/CameraFollow2D.h"
#include "minigames/platformer/EnemyFemaleZombie.h"
#include "minigames/platformer/EnemyPumkinMan.h"
#include "minigames/platformer/FadeInOut.h"
#include "minigames/platformer/Items.h"
#include "minigames/platformer/Kunai.h"
#include "minigames/platformer/PanelButtonScript.h"
#include "minigames/platformer/Progress.h"
#include "minigames/platformer/ScreenFitting.h"
#include "minigames/platformer/SelectSceneButtonScript.h"
#include "minigames/platformer/Triggers.h"

namespace vandrel {

void RegisterPlatformer()
{
    using namespace platformer;
    Types::Register<FadeInOut, PanelButtonScript, SelectSceneButtonScript, IsFirstTimePlayCheck, SafeAreaPanel>();
    Types::Register<CusCanvas, Player, ButtonCollider, AttactCollider, Kunai, ItemKunai, ItemLife, ItemStone>();
    Types::Register<AirPlatform, CameraFollow2D, LeastViewWidth, WineTrigger, AmbushTrigger>();
    // EnemyFemaleZombie declares no Describe of her own; the name resolves to the one inherited
    // from EnemyMaleZomble.
    Types::Register<EnemyMaleZomble, EnemyFemaleZombie, EnemyPumkinMan>();
}

} // namespace vandrel
