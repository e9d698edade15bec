#include "core/loading/Module.h"

#include "core/loading/MainProcess.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RegisterLoading()
{
    Types::Register<ImageFadeOut, MainProcess>();
}

} // namespace vandrel
