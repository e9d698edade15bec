/*
 * Registers this folder's reflected types in a single call; a new type needs its header among the
 * includes and its name in the list below.
 */
#include "content/net/Module.h"

#include "content/net/GameVersion.h"
#include "content/net/GameVersionManager.h"
#include "content/net/ImageCacheManager.h"
#include "content/net/ResItem.h"
#include "content/net/WebAudioClip.h"
#include "content/net/WebAudioManager.h"
#include "content/net/WebRequestLoader.h"
#include "content/net/WebRequestManager.h"
#include "content/net/WebSocketAdapter.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RegisterContentNet()
{
    Types::Register<GameVersion, GameVersionManager, ImageCacheManager, ResItem, WebAudioClip, WebAudioManager,
                    WebRequestLoader, WebRequestManager, WebSocketAdapter>();
}

} // namespace vandrel
