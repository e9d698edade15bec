/*
 * Registers the basic asset types and the .asset kind, and has the built-in resources unloaded and
 * destroyed at shutdown.
 */
#include "engine/assets/Module.h"

#include "engine/assets/AssetKinds.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/FrameLoop.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RegisterAssets()
{
    Types::Register<TextAsset, Resources>();
    AssetKinds::AddJson(".asset", TypeOf<Object>()); // any described Object, named by "$type"
    FrameLoop::AtShutdown([] { Resources::Source().Unload(true); });
}

} // namespace vandrel
