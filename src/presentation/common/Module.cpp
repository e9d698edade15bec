/*
 * Registers the three holder components with the type system in a single call.
 */
#include "presentation/common/Module.h"

#include "engine/reflect/TypeBuilder.h"
#include "presentation/common/Holders.h"

namespace vandrel {

void RegisterPresentationCommon()
{
    Types::Register<DontDestroy, FontScript, SpecialBuildObjects>();
}

} // namespace vandrel
