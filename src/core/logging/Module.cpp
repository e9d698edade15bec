/*
 * Puts LoggerHelper, the only type registered here, into the type registry.
 */
#include "core/logging/Module.h"

#include "core/logging/LoggerHelper.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RegisterLogging()
{
    Types::Register<LoggerHelper>();
}

} // namespace vandrel
