/*
 * Moves a texture by adding speed times frame time to an offset and writing that offset to one
 * material. The material is picked once at the start, so a later change of the slot has no effect,
 * whereas a change of speed counts from the next update.
 */
#include "presentation/effects/looks/SM_UVScroller.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

void SM_UVScroller::Describe(TypeBuilder<SM_UVScroller>& type)
{
    type.ForFiles()
        .Field("speedX", &SM_UVScroller::speedX)
        .Field("speedY", &SM_UVScroller::speedY)
        .Field("targetMaterialSlot", &SM_UVScroller::targetMaterialSlot);
}

void SM_UVScroller::OnStart()
{
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    // A slot outside the list leaves the material empty, and updates then merely add up the
    // offset.
    if (renderer && targetMaterialSlot >= 0 && targetMaterialSlot < std::ssize(renderer->SharedMaterials()))
        m_material = renderer->OwnMaterials()[targetMaterialSlot];
}

void SM_UVScroller::OnUpdate()
{
    timeWentX += speedX * Time::Delta();
    timeWentY += speedY * Time::Delta();
    if (m_material && m_material->HasProperty(Material::kMainTexture))
        m_material->SetTextureOffset(Material::kMainTexture, {timeWentX, timeWentY});
}

} // namespace vandrel
