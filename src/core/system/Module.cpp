#include "core/system/Module.h"

#include "core/system/IOUtils.h"
#include "core/system/LocalTime.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RegisterSystem()
{
    Types::Register<IOUtils, LocalTime>();
}

} // namespace vandrel
