/*
 * Registers AssetBundle for reflection and has shutdown unload every open bundle, destroying its
 * loaded assets too.
 */
#include "engine/bundles/Module.h"

#include "engine/base/FrameLoop.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RegisterBundles()
{
    Types::Register<AssetBundle>();
    FrameLoop::AtShutdown([] { AssetBundle::UnloadAll(true); });
}

} // namespace vandrel
