/*
 * Puts Lang, the only type registered here, into the type registry.
 */
#include "core/localisation/Module.h"

#include "core/localisation/Lang.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RegisterLocalisation()
{
    Types::Register<Lang>();
}

} // namespace vandrel
