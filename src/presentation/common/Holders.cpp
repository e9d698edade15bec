/*
 * Describes the lists of the two holders, so that content can fill them and the references keep
 * the listed assets alive.
 */
#include "presentation/common/Holders.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void FontScript::Describe(TypeBuilder<FontScript>& type)
{
    type.NotGlobal().ForBoth().Field("fontList", &FontScript::fontList);
}

void SpecialBuildObjects::Describe(TypeBuilder<SpecialBuildObjects>& type)
{
    type.NotGlobal().ForBoth().Field("buildDepObjects", &SpecialBuildObjects::buildDepObjects);
}

} // namespace vandrel
