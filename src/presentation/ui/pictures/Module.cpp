/*
 * Registers the types for pictures and animations together. The nested UIAtlas::Sprite needs its
 * own entry beside AtlasSprite, because atlas files can still hold sprites in that older form.
 */
#include "presentation/ui/pictures/Module.h"

#include "engine/reflect/TypeBuilder.h"
#include "presentation/ui/pictures/ImgLoader.h"
#include "presentation/ui/pictures/ImgLoaderManager.h"
#include "presentation/ui/pictures/SequenceController.h"
#include "presentation/ui/pictures/UIAtlas.h"
#include "presentation/ui/pictures/UISpriteAnimation.h"

namespace vandrel {

void RegisterUiPictures()
{
    Types::Register<ActionData, AtlasSprite, ImgLoader, ImgLoaderManager, SequenceController, UIAtlas, UIAtlas::Sprite,
                    UISpriteAnimation>();
}

} // namespace vandrel
