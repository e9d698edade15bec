#include "Modules.h"

#include "content/loader/Module.h"
#include "content/net/Module.h"
#include "content/package/Module.h"
#include "core/display/Module.h"
#include "core/json/Module.h"
#include "core/loading/Module.h"
#include "core/localisation/Module.h"
#include "core/logging/Module.h"
#include "core/sceneobjects/Module.h"
#include "core/scripting/Module.h"
#include "core/sdk/Module.h"
#include "core/settings/Module.h"
#include "core/system/Module.h"
#include "engine/animation/Module.h"
#include "engine/assets/Module.h"
#include "engine/audio/Module.h"
#include "engine/bundles/Module.h"
#include "engine/colliders/Module.h"
#include "engine/events/Module.h"
#include "engine/gui/Module.h"
#include "engine/input/Module.h"
#include "engine/layout/Module.h"
#include "engine/navigation/Module.h"
#include "engine/net/Module.h"
#include "engine/particles/Module.h"
#include "engine/physics2d/Module.h"
#include "engine/platform/Module.h"
#include "engine/reflect/Module.h"
#include "engine/render/Module.h"
#include "engine/scene/Module.h"
#include "engine/script/Module.h"
#include "engine/skeleton/Module.h"
#include "engine/tween/Module.h"
#include "engine/ui/Module.h"
#include "engine/widgets/Module.h"
#include "minigames/cloudjumper/Module.h"
#include "minigames/common/Module.h"
#include "minigames/platformer/Module.h"
#include "presentation/common/Module.h"
#include "presentation/effects/Module.h"
#include "presentation/scene/Module.h"
#include "presentation/ui/controls/Module.h"
#include "presentation/ui/emoji/Module.h"
#include "presentation/ui/events/Module.h"
#include "presentation/ui/fitting/Module.h"
#include "presentation/ui/graphics/Module.h"
#include "presentation/ui/lists/Module.h"
#include "presentation/ui/media/Module.h"
#include "presentation/ui/pictures/Module.h"
#include "presentation/ui/views/Module.h"
#include "skilleditor/Module.h"
#include "startup/boot/Module.h"
#include "startup/luautil/Module.h"
#include "startup/overlay/Module.h"

namespace vandrel {

void RegisterModules()
{
    RegisterReflect();
    RegisterPlatform();
    RegisterAssets();
    RegisterBundles();
    RegisterScene();
    RegisterTween();
    RegisterAnimation();
    RegisterScript();
    RegisterInput();
    RegisterRender();
    RegisterParticles();
    RegisterEvents();
    RegisterLayout();
    RegisterUi();
    RegisterWidgets();
    RegisterGui();
    RegisterColliders();
    RegisterPhysics2D();
    RegisterNavigation();
    RegisterSkeleton();
    RegisterNet();
    RegisterAudio();

    RegisterSystem();
    RegisterJson();
    RegisterSceneObjects();
    RegisterSettings();
    RegisterLogging();
    RegisterLocalisation();
    RegisterContentNet();
    RegisterScripting();
    RegisterPackage();
    RegisterLoading();
    RegisterLoader();
    RegisterDisplay();
    RegisterSdk();
    RegisterOverlay();
    RegisterMapPresentation();

    RegisterSkillEditor();

    RegisterMiniGameCommon();
    RegisterCloudJumper();
    RegisterPlatformer();

    RegisterPresentationCommon();
    RegisterEffects();
    RegisterUiControls();
    RegisterUiEvents();
    RegisterUiFitting();
    RegisterUiMedia();
    RegisterUiPictures();
    RegisterUiEmoji();
    RegisterUiLists();
    RegisterUiViews();
    RegisterUiGraphics();

    RegisterBoot();
    RegisterLuaUtil();
}

} // namespace vandrel
