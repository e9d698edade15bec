/*
 * Describes the raw bytes as a read-only field and the text as a computed property.
 */
#include "engine/assets/TextAsset.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void TextAsset::Describe(TypeBuilder<TextAsset>& type)
{
    type.ForBoth().ReadOnlyField("bytes", &TextAsset::bytes).Property("text", &TextAsset::Text);
}

} // namespace vandrel
