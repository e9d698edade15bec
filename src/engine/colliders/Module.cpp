/*
 * Registers the collider types for reflection and adds Collider::Pick to WorldPointer's pickers.
 */
#include "engine/colliders/Module.h"

#include "engine/colliders/Collider.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RegisterColliders()
{
    Types::Register<Collider, SphereCollider, BoxCollider, CapsuleCollider>();
    WorldPointer::AddPicker(Collider::Pick);
}

} // namespace vandrel
