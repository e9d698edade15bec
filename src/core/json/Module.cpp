#include "core/json/Module.h"

#include "core/json/JsonDocument.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RegisterJson()
{
    Types::Register<JsonDocument>();
}

} // namespace vandrel
