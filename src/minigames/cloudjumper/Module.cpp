/*
 * Registers the component types of the game in one call.
 */
#include "minigames/cloudjumper/Module.h"

#include "engine/reflect/TypeBuilder.h"
#include "minigames/cloudjumper/Background.h"
#include "minigames/cloudjumper/CameraScript.h"
#include "minigames/cloudjumper/CloudSpawn.h"
#include "minigames/cloudjumper/GameController.h"
#include "minigames/cloudjumper/GameManager.h"
#include "minigames/cloudjumper/HighScore.h"
#include "minigames/cloudjumper/M2Player.h"
#include "minigames/cloudjumper/MainMenu.h"
#include "minigames/cloudjumper/MusicController.h"
#include "minigames/cloudjumper/Option.h"
#include "minigames/cloudjumper/PlayerBounds.h"
#include "minigames/cloudjumper/PlayerScore.h"
#include "minigames/cloudjumper/Recycling.h"

namespace vandrel {

// A new component has to be added to one of these lists too, even if it has no `Describe` of its
// own, as with `GameManager` and `PlayerBounds`. The using-directive sits inside the function to
// keep the short names out of the outer namespace.
void RegisterCloudJumper()
{
    using namespace cloudjumper;
    Types::Register<MainMenu, Option, HighScore, GamePreference, MusicController, GameManager, GameController>();
    Types::Register<CameraScript, CloudSpawn, CloudCollector, CollectObject, BGSpawn, BGCollector, BGScaler>();
    Types::Register<M2Player, PlayerBounds, PlayerScore>();
}

} // namespace vandrel
