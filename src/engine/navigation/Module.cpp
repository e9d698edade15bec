/*
 * Registers the walk mesh, its areas, the agent and the path for reflection.
 */
#include "engine/navigation/Module.h"

#include "engine/navigation/WalkAgent.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RegisterNavigation()
{
    Types::Register<WalkMesh, WalkArea, WalkAgent, WalkPath>();
}

} // namespace vandrel
