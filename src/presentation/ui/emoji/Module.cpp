/*
 * Registers the emoji types in one call; a type left out of this list is not registered by it.
 */
#include "presentation/ui/emoji/Module.h"

#include "engine/reflect/TypeBuilder.h"
#include "presentation/ui/emoji/EmojiAnimation.h"
#include "presentation/ui/emoji/EmojiIndex.h"
#include "presentation/ui/emoji/EmojiText.h"
#include "presentation/ui/emoji/EmojiTextPro.h"

namespace vandrel {

void RegisterUiEmoji()
{
    Types::Register<EmojiAnimation, EmojiData, EmojiSheetAsset, EmojiText, EmojiTextEx, EmojiTextPro>();
}

} // namespace vandrel
